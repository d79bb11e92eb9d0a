<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU">
<context>
    <name>ActionManager</name>
    <message>
        <source>Create Item</source>
        <translation>Создание элемента</translation>
    </message>
    <message>
        <source>Attempt to introduce an element of </source>
        <translation>Попытка добавить элемент: занято адресов </translation>
    </message>
    <message>
        <source> exceeds the value of </source>
        <translation>, что превышает допустимое значение </translation>
    </message>
    <message>
        <source>. Remove unnecessary elements and add necessary </source>
        <translation>. Удалите лишние элементы и добавьте нужные </translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Calculated cable</source>
        <translation>Рассчитанный кабель</translation>
    </message>
    <message>
        <source>Remove Tile</source>
        <translation>Удаление элемента</translation>
    </message>
    <message>
        <source>Do you want remove item with child?</source>
        <translation>Удалить элемент вместе с вложенными?</translation>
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
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Uknow element!</source>
        <translation>Неизвестный элемент!</translation>
    </message>
    <message>
        <source>Create insert index</source>
        <translation>Создание места вставки</translation>
    </message>
    <message>
        <source>Error, new tile is not create or invalid index from!</source>
        <translation>Ошибка: новый элемент не создан или перемещаемый элемент недействителен!</translation>
    </message>
    <message>
        <source>Childs</source>
        <translation>Вложенные элементы</translation>
    </message>
    <message>
        <source>Do you want copy childs?</source>
        <translation>Копировать вложенные элементы?</translation>
    </message>
    <message>
        <source>Error, new tile is not create!</source>
        <translation>Ошибка: новый элемент не создан!</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation>Перетаскивание</translation>
    </message>
    <message>
        <source>Error, lopped child and parent.</source>
        <translation>Ошибка: элемент нельзя перенести внутрь него самого.</translation>
    </message>
    <message>
        <source>File base is not open!</source>
        <translation>Файл базы не открыт!</translation>
    </message>
    <message>
        <source>Document base with cables is not opening!</source>
        <translation>Не удаётся прочитать кабели из базы!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Add cable for the AU groups by model: </source>
        <translation>Кабель для группы АУ модели: </translation>
    </message>
    <message>
        <source> pcs.</source>
        <translation> шт.</translation>
    </message>
    <message>
        <source>Add cable for the AU group</source>
        <translation>Кабель для группы АУ</translation>
    </message>
    <message>
        <source>Select several AU</source>
        <translation>Выбрано несколько АУ</translation>
    </message>
    <message>
        <source>Select several items. Add more sensors to the circuit or to group?</source>
        <translation>Выбрано несколько устройств. Добавить их в шлейф по одному или группой?</translation>
    </message>
    <message>
        <source>Several AU</source>
        <translation>По одному</translation>
    </message>
    <message>
        <source>To group</source>
        <translation>Группой</translation>
    </message>
    <message>
        <source>New index is not create.</source>
        <translation>Новый элемент не создан.</translation>
    </message>
    <message>
        <source>Add adress unit</source>
        <translation>Добавление адресного устройства</translation>
    </message>
    <message>
        <source>Edit adress unit</source>
        <translation>Замена адресного устройства</translation>
    </message>
    <message>
        <source>Edit param of cable</source>
        <translation>Параметры кабеля</translation>
    </message>
    <message>
        <source>Rechange Line</source>
        <translation>Изменение линии</translation>
    </message>
    <message>
        <source>Length equal null</source>
        <translation>Длина равна нулю</translation>
    </message>
</context>
<context>
    <name>AddCableDialog</name>
    <message>
        <source>File base is not open!</source>
        <translation>Файл базы не открыт!</translation>
    </message>
    <message>
        <source>Document base cables is not opening!</source>
        <translation>Не удаётся прочитать кабели из базы!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Please, select cable or push "Cancel".</source>
        <translation>Выберите кабель или нажмите «Отмена».</translation>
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
        <source>Resistance, Ohm/km</source>
        <translation>Сопротивление, Ом/км</translation>
    </message>
    <message>
        <source>Capacity, nF/km</source>
        <translation>Ёмкость, нФ/км</translation>
    </message>
</context>
<context>
    <name>AddCableForm</name>
    <message>
        <source>Add cable</source>
        <translation>Добавить кабель</translation>
    </message>
    <message>
        <source>Adding cable UE group implies adding between UE and cables of equal length segments between all.</source>
        <translation>Кабель группы АУ прокладывается между всеми устройствами группы отрезками равной длины.</translation>
    </message>
    <message>
        <source>Lenght cable</source>
        <translation>Длина кабеля, м</translation>
    </message>
    <message>
        <source>Additionally</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
</context>
<context>
    <name>AddSensorDialog</name>
    <message>
        <source>File base is not open!</source>
        <translation>Файл базы не открыт!</translation>
    </message>
    <message>
        <source>Document base with address units is not opening!</source>
        <translation>Не удаётся прочитать адресные устройства из базы!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Please, select address unit or push "Cancel".</source>
        <translation>Выберите адресное устройство или нажмите «Отмена».</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Consumption, mA</source>
        <translation>Потребление, мА</translation>
    </message>
    <message>
        <source>Max address</source>
        <translation>Адресов</translation>
    </message>
    <message>
        <source>Has insulator</source>
        <translation>Изолятор КЗ</translation>
    </message>
    <message>
        <source>Path icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>Type AU</source>
        <translation>Тип АУ</translation>
    </message>
</context>
<context>
    <name>AddSensorForm</name>
    <message>
        <source>Add adress unit</source>
        <translation>Добавление адресного устройства</translation>
    </message>
    <message>
        <source>Addresses (through ';')</source>
        <translation>Адреса (через «;»)</translation>
    </message>
    <message>
        <source>User labels</source>
        <translation>Метка</translation>
    </message>
    <message>
        <source>Check show this label</source>
        <translation>Показывать метку на схеме</translation>
    </message>
    <message>
        <source>Additionally</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
</context>
<context>
    <name>CableLengthItem</name>
    <message>
        <source> m</source>
        <translation> м</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>Length cable = </source>
        <translation>Длина кабеля = </translation>
    </message>
</context>
<context>
    <name>CalculateVyx</name>
    <message>
        <source>Scheme is empty, the calculation is not possible</source>
        <translation>Схема пуста, расчёт невозможен</translation>
    </message>
    <message>
        <source>In the scheme a single piece of cable, or a select group of AU with empty checking cable.</source>
        <translation>В схеме есть отрезок кабеля или группа АУ с пустым проверочным кабелем.</translation>
    </message>
    <message>
        <source>In the scheme there is no consumer AU, the calculation is not possible.</source>
        <translation>В схеме нет потребителей (АУ), расчёт невозможен.</translation>
    </message>
    <message>
        <source>Select an empty checking cable, you can see the values found in the "report".</source>
        <translation>Выбран пустой проверочный кабель; найденные значения можно посмотреть в «отчёте».</translation>
    </message>
    <message>
        <source>Calculated cable does not fit. Exceeded the value of the capacitance.</source>
        <translation>Рассчитанный кабель не подходит. Превышено значение ёмкости.</translation>
    </message>
    <message>
        <source>Calculated cable does not fit. Exceeded the value of the total resistance.</source>
        <translation>Рассчитанный кабель не подходит. Превышено значение общего сопротивления.</translation>
    </message>
    <message>
        <source>Calculated cable does not fit. Exceeded the value of total consumption.</source>
        <translation>Рассчитанный кабель не подходит. Превышено значение общего потребления.</translation>
    </message>
    <message>
        <source>Exceeded the value of the number of addressable devices.</source>
        <translation>Превышено число адресных устройств.</translation>
    </message>
    <message>
        <source>Calculated cable does not fit. Exceeded the value of voltage drop.</source>
        <translation>Рассчитанный кабель не подходит. Превышено значение падения напряжения.</translation>
    </message>
    <message>
        <source>All values are normal. The cable can be used for this scheme.</source>
        <translation>Все значения в норме. Кабель можно использовать для этой схемы.</translation>
    </message>
    <message>
        <source>File base is not open!</source>
        <translation>Файл базы не открыт!</translation>
    </message>
    <message>
        <source>Document base with cables is not opening!</source>
        <translation>Не удаётся прочитать кабели из базы!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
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
        <source>Resistance, Ohm/km</source>
        <translation>Сопротивление, Ом/км</translation>
    </message>
    <message>
        <source>Capacity, nF/km</source>
        <translation>Ёмкость, нФ/км</translation>
    </message>
</context>
<context>
    <name>CurrentTileParam</name>
    <message>
        <source>Name</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Count address units, pcs</source>
        <translation>Количество адресных устройств, шт.</translation>
    </message>
    <message>
        <source>Has insulator</source>
        <translation>Изолятор КЗ</translation>
    </message>
    <message>
        <source>Busy address</source>
        <translation>Занимаемые адреса</translation>
    </message>
    <message>
        <source>Consumption, mA</source>
        <translation>Потребление, мА</translation>
    </message>
    <message>
        <source>Length between, m</source>
        <translation>Длина между устройствами, м</translation>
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
        <source>Capacity, nF</source>
        <translation>Ёмкость, нФ</translation>
    </message>
    <message>
        <source>Length, m</source>
        <translation>Длина, м</translation>
    </message>
    <message>
        <source>Cable model</source>
        <translation>Марка кабеля</translation>
    </message>
    <message>
        <source>Type AU</source>
        <translation>Тип АУ</translation>
    </message>
    <message>
        <source>Size, mm</source>
        <translation>Диаметр жилы, мм</translation>
    </message>
</context>
<context>
    <name>DragAndDropMulti</name>
    <message>
        <source>Drag and drop</source>
        <translation>Перетаскивание</translation>
    </message>
    <message>
        <source>Error, lopped child and parent.</source>
        <translation>Ошибка: элемент нельзя перенести внутрь него самого.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>InterimWindow</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>This file format is not supported</source>
        <translation>Этот формат файла не поддерживается</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>No solution is open.</source>
        <translation>Решение не открыто.</translation>
    </message>
    <message>
        <source>This project has no line controllers.</source>
        <translation>В этом проекте нет линейных контроллеров.</translation>
    </message>
</context>
<context>
    <name>MenuPlusClick</name>
    <message>
        <source>Add Address Unit</source>
        <translation>Добавить АУ</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>Добавить узел</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Добавить линию</translation>
    </message>
</context>
<context>
    <name>MenuRightClickTile</name>
    <message>
        <source>Resize line</source>
        <translation>Изменить линию</translation>
    </message>
    <message>
        <source>Rechange address unit</source>
        <translation>Изменить АУ</translation>
    </message>
    <message>
        <source>Copy	Ctrl+C</source>
        <translation>Копировать	Ctrl+C</translation>
    </message>
    <message>
        <source>Paste	Ctrl+V</source>
        <translation>Вставить	Ctrl+V</translation>
    </message>
    <message>
        <source>Remove	Delete</source>
        <translation>Удалить	Delete</translation>
    </message>
    <message>
        <source>Looped</source>
        <translation>Закольцевать</translation>
    </message>
    <message>
        <source>Remove looped</source>
        <translation>Убрать кольцо</translation>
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
        <source>Two projects of the solution use the file %1</source>
        <translation>Два проекта решения используют один файл %1</translation>
    </message>
    <message>
        <source>The file is already a project of the solution</source>
        <translation>Этот файл уже является проектом решения</translation>
    </message>
    <message>
        <source>The project path holds a control character</source>
        <translation>Путь проекта содержит управляющий символ</translation>
    </message>
    <message>
        <source>The line controller "%1" of the project "%2" has tiles nested deeper than %3 levels, more than a project file can be read back with. Nothing was saved.</source>
        <translation>В линейном контроллере «%1» проекта «%2» плитки вложены глубже %3 уровней — больше, чем можно прочитать из файла проекта. Ничего не сохранено.</translation>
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
    <name>TileViewWidget</name>
    <message>
        <source> m</source>
        <translation> м</translation>
    </message>
    <message>
        <source>1st channel damage</source>
        <translation>Повреждение 1-го канала</translation>
    </message>
    <message>
        <source>2st channel damage</source>
        <translation>Повреждение 2-го канала</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Count address au:</source>
        <translation>Количество адресов АУ:</translation>
    </message>
    <message>
        <source> pcs.</source>
        <translation> шт.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Find unknow element in left click on tile.</source>
        <translation>Под щелчком найден неизвестный элемент.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
</TS>