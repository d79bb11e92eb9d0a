<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU">
<context>
    <name>AddIconAU</name>
    <message>
        <source>Add icon</source>
        <translation>Добавление значка</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Image is not opened!</source>
        <translation>Не удалось открыть изображение!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Images (</source>
        <translation>Изображения (</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Select icon file</source>
        <translation>Выберите файлы значков</translation>
    </message>
    <message>
        <source>Pellmark cannot write images of this kind; store it as PNG first.</source>
        <translation>Pellmark не умеет записывать изображения этого формата; сначала сохраните его в PNG.</translation>
    </message>
    <message>
        <source>Image is not saved!</source>
        <translation>Не удалось сохранить изображение!</translation>
    </message>
</context>
<context>
    <name>ListViewImage</name>
    <message>
        <source>Add image</source>
        <translation>Добавить изображение</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Удалить изображение</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Удаление всех значков</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Удалить все значки из списка?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>MagicWizard</name>
    <message>
        <source>A name may not be "." or "..", nor hold "/", "\" or control characters.</source>
        <translation>Имя не может быть «.» или «..» и не может содержать «/», «\» или управляющие символы.</translation>
    </message>
    <message>
        <source>Please input project name, or click "Cancel"</source>
        <translation>Введите имя проекта или нажмите «Отмена»</translation>
    </message>
    <message>
        <source>Please input solution name, or click "Cancel"</source>
        <translation>Введите имя решения или нажмите «Отмена»</translation>
    </message>
    <message>
        <source>Solution file already exists. Please select a different name or location.</source>
        <translation>Файл решения уже существует. Выберите другое имя или расположение.</translation>
    </message>
    <message>
        <source>Project file already exists. Please select a different name or location.</source>
        <translation>Файл проекта уже существует. Выберите другое имя или расположение.</translation>
    </message>
    <message>
        <source>There are not enough rights to create the file.</source>
        <translation>Недостаточно прав для создания файла.</translation>
    </message>
</context>
<context>
    <name>ModelSolution</name>
    <message>
        <source>Load from file</source>
        <translation>Загрузка из файла</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>These projects could not be read; their files will not be overwritten:</source>
        <translation>Эти проекты не удалось прочитать; их файлы не будут перезаписаны:</translation>
    </message>
    <message>
        <source>These projects lie outside the solution's folder; saving the solution writes their files there:</source>
        <translation>Эти проекты находятся вне папки решения; при сохранении решения их файлы будут записаны там:</translation>
    </message>
</context>
<context>
    <name>NewCableWizard</name>
    <message>
        <source>Cable Unit Param</source>
        <translation>Параметры кабеля</translation>
    </message>
    <message>
        <source>Cable Properities</source>
        <translation>Свойства кабеля</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Size, mm</source>
        <translation>Диаметр жилы, мм</translation>
    </message>
    <message>
        <source>Electrical resistance of conductor to direct current not more, Ohm/km</source>
        <translation>Сопротивление жилы, Ом/км</translation>
    </message>
    <message>
        <source>Electrical capacitance no more (conductor - conductor), nF/km</source>
        <translation>Ёмкость жила–жила, нФ/км</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Cable data is null. Enter data or click "cancel"</source>
        <translation>Данные кабеля не заполнены. Введите наименование и диаметр жилы или нажмите «Отмена».</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>NewSensorWizard</name>
    <message>
        <source>Adress Unit Param</source>
        <translation>Параметры адресного устройства</translation>
    </message>
    <message>
        <source>Select icon</source>
        <translation>Выбрать значок...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Address Unit Properities</source>
        <translation>Свойства адресного устройства</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Consumption, mA</source>
        <translation>Потребление, мА</translation>
    </message>
    <message>
        <source>Max count address, pcs</source>
        <translation>Число адресов, шт.</translation>
    </message>
    <message>
        <source>Has insulator</source>
        <translation>Изолятор КЗ</translation>
    </message>
    <message>
        <source>Path Icon</source>
        <translation>Файл значка</translation>
    </message>
    <message>
        <source>Type AU</source>
        <translation>Тип АУ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Sensor data is null. Enter data or click "cancel"</source>
        <translation>Данные адресного устройства не заполнены. Введите наименование или нажмите «Отмена».</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Pellmark</name>
    <message>
        <source>File base is not open!</source>
        <translation>Не удалось открыть файл базы компонентов!</translation>
    </message>
    <message>
        <source>Document base Cables is not opening!</source>
        <translation>Не удалось прочитать файл базы компонентов: он повреждён или в нём нет раздела кабелей.</translation>
    </message>
    <message>
        <source>Document base Address Unit is not opening!</source>
        <translation>В файле базы компонентов не найден раздел адресных устройств!</translation>
    </message>
    <message>
        <source>Backup error!</source>
        <translation>Не удалось создать резервную копию базы. База не сохранена!</translation>
    </message>
    <message>
        <source>File base is not saved!</source>
        <translation>Не удалось сохранить файл базы компонентов!</translation>
    </message>
    <message>
        <source>Cable "%1" has a negative, unreadable or infinite value: %2</source>
        <translation>Кабель «%1»: отрицательное, нечитаемое или бесконечное значение: %2</translation>
    </message>
    <message>
        <source>Address unit "%1" has a negative, unreadable or infinite value: %2</source>
        <translation>Адресное устройство «%1»: отрицательное, нечитаемое или бесконечное значение: %2</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cable Properities</source>
        <translation>Свойства кабеля</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Size, mm</source>
        <translation>Диаметр, мм</translation>
    </message>
    <message>
        <source>Resistance, Ohm/km</source>
        <translation>Сопротивление, Ом/км</translation>
    </message>
    <message>
        <source>Capacity, nF/km</source>
        <translation>Ёмкость, нФ/км</translation>
    </message>
    <message>
        <source>Address Unit Properities</source>
        <translation>Свойства адресного устройства</translation>
    </message>
    <message>
        <source>Consumption, mA</source>
        <translation>Потребление, мА</translation>
    </message>
    <message>
        <source>Max count address, pcs</source>
        <translation>Число адресов, шт.</translation>
    </message>
    <message>
        <source>Has insulator</source>
        <translation>Изолятор КЗ</translation>
    </message>
    <message>
        <source>PathIcon</source>
        <translation>Файл значка</translation>
    </message>
    <message>
        <source>Type AU</source>
        <translation>Тип АУ</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Адресное устройство</translation>
    </message>
    <message>
        <source>Max count address</source>
        <translation>Число адресов</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Load model from file</source>
        <translation>Загрузка базы компонентов</translation>
    </message>
    <message>
        <source>Save model to file</source>
        <translation>Сохранение базы компонентов</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>База компонентов сохранена.</translation>
    </message>
    <message>
        <source>This item already exists!</source>
        <translation>Такая запись уже есть в базе!</translation>
    </message>
    <message>
        <source>Append new cable</source>
        <translation>Добавление кабеля</translation>
    </message>
    <message>
        <source>Edit cable</source>
        <translation>Изменение кабеля</translation>
    </message>
    <message>
        <source>Append new sensor</source>
        <translation>Добавление адресного устройства</translation>
    </message>
    <message>
        <source>Edit sensor</source>
        <translation>Изменение адресного устройства</translation>
    </message>
    <message>
        <source>Close pellmark</source>
        <translation>Закрытие Pellmark</translation>
    </message>
    <message>
        <source>Manager will be closed, save base component?</source>
        <translation>Редактор будет закрыт. Сохранить базу компонентов?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Not save</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The component base %1 could not be read, and no copy of it could be kept (%2). Pellmark shows the starter base and will not save over the file without asking.</source>
        <translation>Не удалось прочитать базу компонентов %1, и сохранить её копию тоже не удалось (%2). Pellmark показывает начальную базу и не запишет её поверх файла, не спросив вас.</translation>
    </message>
    <message>
        <source>The component base %1 could not be read. It is kept as %2. Pellmark shows the starter base and will not save over the file without asking.</source>
        <translation>Не удалось прочитать базу компонентов %1. Её копия сохранена как %2. Pellmark показывает начальную базу и не запишет её поверх файла, не спросив вас.</translation>
    </message>
    <message>
        <source>These records of %1 hold negative, unreadable or infinite numbers; Tarrow leaves them out of its calculations until they are corrected:</source>
        <translation>Эти записи файла %1 содержат отрицательные, нечитаемые или бесконечные числа; Tarrow не использует их в расчётах, пока они не исправлены:</translation>
    </message>
    <message>
        <source>The base cannot be saved: the folder %1 does not exist. Tarrow creates it when it starts; start Tarrow once, then save again.</source>
        <translation>Базу нельзя сохранить: папка %1 не существует. Её создаёт Tarrow при запуске; запустите Tarrow один раз, затем сохраните снова.</translation>
    </message>
    <message>
        <source>The component base %1 has been changed since Pellmark read it, perhaps by another copy of Pellmark. Replace it with the base shown here?</source>
        <translation>База компонентов %1 изменилась после того, как Pellmark её прочитал (возможно, её сохранила другая копия Pellmark). Заменить её базой, показанной здесь?</translation>
    </message>
    <message>
        <source>The component base %1 could not be read when Pellmark started, and no copy of it was kept. Replace it with the base shown here?</source>
        <translation>Базу компонентов %1 не удалось прочитать при запуске Pellmark, и её копия не сохранена. Заменить её базой, показанной здесь?</translation>
    </message>
    <message>
        <source>The component base %1 could not be read when Pellmark started; a copy is kept as %2. Replace it with the base shown here?</source>
        <translation>Базу компонентов %1 не удалось прочитать при запуске Pellmark; её копия сохранена как %2. Заменить её базой, показанной здесь?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
</context>
<context>
    <name>PellmarkClass</name>
    <message>
        <source>Pellmark</source>
        <translation>Pellmark</translation>
    </message>
    <message>
        <source>Address Unit</source>
        <translation>Адресные устройства</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Добавить...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Кабели</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknow type</source>
        <translation>Неизвестный тип</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Магнитоконтактный</translation>
    </message>
    <message>
        <source>Shock Contact</source>
        <translation>Удароконтактный</translation>
    </message>
    <message>
        <source>Piezoelectric</source>
        <translation>Пьезоэлектрический</translation>
    </message>
    <message>
        <source>Capacitive</source>
        <translation>Ёмкостный</translation>
    </message>
    <message>
        <source>Optoelectronic passive surface</source>
        <translation>Оптико-электронный пассивный поверхностный</translation>
    </message>
    <message>
        <source>Optoelectronic passive linear</source>
        <translation>Оптико-электронный пассивный линейный</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Комбинированный</translation>
    </message>
    <message>
        <source>Ohmic</source>
        <translation>Омический</translation>
    </message>
    <message>
        <source>Electrocontact</source>
        <translation>Электроконтактный</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Акустический</translation>
    </message>
    <message>
        <source>Ultrasonic</source>
        <translation>Ультразвуковой</translation>
    </message>
    <message>
        <source>Optoelectronic active single block</source>
        <translation>Оптико-электронный активный однопозиционный</translation>
    </message>
    <message>
        <source>Optoelectronic active double block 1</source>
        <translation>Оптико-электронный активный двухпозиционный 1</translation>
    </message>
    <message>
        <source>Optoelectronic active double block 2</source>
        <translation>Оптико-электронный активный двухпозиционный 2</translation>
    </message>
    <message>
        <source>Optoelectronic passive</source>
        <translation>Оптико-электронный пассивный</translation>
    </message>
    <message>
        <source>Radiowave single block</source>
        <translation>Радиоволновый однопозиционный</translation>
    </message>
    <message>
        <source>Radiowave double block 1</source>
        <translation>Радиоволновый двухпозиционный 1</translation>
    </message>
    <message>
        <source>Radiowave double block 2</source>
        <translation>Радиоволновый двухпозиционный 2</translation>
    </message>
    <message>
        <source>Automatic heat</source>
        <translation>Автоматический тепловой</translation>
    </message>
    <message>
        <source>Automatic smoke</source>
        <translation>Автоматический дымовой</translation>
    </message>
    <message>
        <source>Automatic fire</source>
        <translation>Автоматический пламени</translation>
    </message>
    <message>
        <source>Handed</source>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>Track final</source>
        <translation>Оконечное устройство шлейфа</translation>
    </message>
    <message>
        <source>Encryption devices</source>
        <translation>Шифрующее устройство</translation>
    </message>
    <message>
        <source>Device terminal trail</source>
        <translation>Оконечное устройство линии</translation>
    </message>
    <message>
        <source>Alarm system device(manual)</source>
        <translation>Устройство тревожной сигнализации (ручное)</translation>
    </message>
    <message>
        <source>Alarm system device(foot)</source>
        <translation>Устройство тревожной сигнализации (ножное)</translation>
    </message>
    <message>
        <source>Analog heat</source>
        <translation>Тепловой адресно-аналоговый</translation>
    </message>
    <message>
        <source>Analog smoke</source>
        <translation>Дымовой адресно-аналоговый</translation>
    </message>
    <message>
        <source>Isolation block splitter</source>
        <translation>Блок разветвительно-изолирующий</translation>
    </message>
    <message>
        <source>Address extender 1</source>
        <translation>Адресный расширитель 1</translation>
    </message>
    <message>
        <source>Address extender 2</source>
        <translation>Адресный расширитель 2</translation>
    </message>
    <message>
        <source>Address extender 8</source>
        <translation>Адресный расширитель 8</translation>
    </message>
    <message>
        <source>Annunciator</source>
        <translation>Оповещатель</translation>
    </message>
    <message>
        <source>Relay unit</source>
        <translation>Блок релейный</translation>
    </message>
    <message>
        <source>File not open!</source>
        <translation>Файл не открыт!</translation>
    </message>
    <message>
        <source>File name is empty!</source>
        <translation>Имя файла не задано!</translation>
    </message>
    <message>
        <source>Dom document not open!</source>
        <translation>Документ XML не прочитан!</translation>
    </message>
    <message>
        <source>Pellmark failed to start</source>
        <translation>Ошибка запуска Pellmark</translation>
    </message>
    <message>
        <source>Unknow selected language. languageInt = %1</source>
        <translation>Неизвестный язык интерфейса: %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Two projects of the solution use the file %1</source>
        <translation>Два проекта решения используют один файл %1</translation>
    </message>
    <message>
        <source>The file is already a project of the solution</source>
        <translation>Этот файл уже является проектом решения</translation>
    </message>
    <message>
        <source>The line controller "%1" of the project "%2" has tiles nested deeper than %3 levels, more than a project file can be read back with. Nothing was saved.</source>
        <translation>В линейном контроллере «%1» проекта «%2» плитки вложены глубже %3 уровней — больше, чем можно прочитать из файла проекта. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>The project path holds a control character</source>
        <translation>Путь проекта содержит управляющий символ</translation>
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>SolutionItem</name>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Solution '%1'(%2 %3)</source>
        <translation>Решение '%1'(%2 %3)</translation>
    </message>
    <message>
        <source>project</source>
        <translation>проект</translation>
    </message>
    <message>
        <source>projects</source>
        <translation>проектов</translation>
    </message>
</context>
<context>
    <name>SolutionManager</name>
    <message>
        <source>Calculation VORN</source>
        <translation>Расчёт ВОРН</translation>
    </message>
    <message>
        <source>The solution has been modified.</source>
        <translation>Решение изменено.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open solution</source>
        <translation>Открытие решения</translation>
    </message>
    <message>
        <source>File solution (*.svorn)</source>
        <translation>Файл решения (*.svorn)</translation>
    </message>
    <message>
        <source>Project 1</source>
        <translation>Проект 1</translation>
    </message>
    <message>
        <source>Solution 1</source>
        <translation>Решение 1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Q7315-Vyx</source>
        <translation>Q7315-Vyx</translation>
    </message>
    <message>
        <source>Calculate VORN</source>
        <translation>Расчёт ВОРН</translation>
    </message>
    <message>
        <source>Add VORN</source>
        <translation>Добавление ВОРН</translation>
    </message>
    <message>
        <source>Edit VORN dialog</source>
        <translation>Изменение ВОРН</translation>
    </message>
    <message>
        <source>Project by selecting VORN is not valid!</source>
        <translation>Проект выбранного ВОРН недействителен!</translation>
    </message>
    <message>
        <source>Edit VORN</source>
        <translation>Изменение ВОРН</translation>
    </message>
</context>
<context>
    <name>SolutionRecovery</name>
    <message>
        <source>Recover Solution</source>
        <translation>Восстановление решения</translation>
    </message>
    <message>
        <source>By location solutions found files recovery after completion of critical applications. Restore solution?</source>
        <translation>В папке решения найдены файлы восстановления после аварийного завершения программы. Восстановить решение?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Error restore</source>
        <translation>Ошибка восстановления</translation>
    </message>
    <message>
        <source>File repairing damaged. Project is not opened.</source>
        <translation>Файл восстановления повреждён. Проект не открыт.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>The file %1 was not written by this autosave and is left as it is. The edits of the project "%2" are not autosaved until that file is recovered or removed.</source>
        <translation>Файл %1 записан не этим автосохранением и оставлен как есть. Изменения проекта «%2» не сохраняются автоматически, пока этот файл не будет восстановлен или удалён.</translation>
    </message>
    <message>
        <source>The file %1 was not written by this autosave and is left as it is. The edits of this solution are not autosaved until that file is recovered or removed.</source>
        <translation>Файл %1 записан не этим автосохранением и оставлен как есть. Изменения этого решения не сохраняются автоматически, пока этот файл не будет восстановлен или удалён.</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Автосохранение</translation>
    </message>
</context>
<context>
    <name>XmlReasons</name>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>элемент с более чем %1 атрибутами</translation>
    </message>
    <message>
        <source>elements nested deeper than %1</source>
        <translation>глубина вложенности элементов больше %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>a document type declaration (DOCTYPE) is not accepted</source>
        <translation>объявление типа документа (DOCTYPE) не допускается</translation>
    </message>
    <message>
        <source>the root element is not &lt;%1&gt;</source>
        <translation>корневой элемент — не &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is out of place</source>
        <translation>&lt;%1&gt; стоит не на своём месте</translation>
    </message>
    <message>
        <source>&lt;%1&gt; holds &lt;%2&gt;</source>
        <translation>&lt;%1&gt; содержит &lt;%2&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is no tile</source>
        <translation>&lt;%1&gt; — не плитка схемы</translation>
    </message>
</context>
</TS>