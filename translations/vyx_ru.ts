<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>VORN Calc</source>
        <translation>Расчёт ВОРН</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Версия: </translation>
    </message>
    <message>
        <source> Build: </source>
        <translation> Сборка: </translation>
    </message>
    <message>
        <source>Calculation of the alarm lines of the VORN line controller: limits, voltage drops, cables and documents.</source>
        <translation>Расчёт шлейфов сигнализации линейного контроллера ВОРН: пределы, падения напряжения, кабели и документы.</translation>
    </message>
</context>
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
    <name>AddVyxDialog</name>
    <message>
        <source>Boundary values ​​of the VORN</source>
        <translation>Граничные значения ВОРН</translation>
    </message>
    <message>
        <source>Name VORN</source>
        <translation>Имя ВОРН</translation>
    </message>
    <message>
        <source>Max number of addresses in the device (n)</source>
        <translation>Макс. число адресов в устройстве (n)</translation>
    </message>
    <message>
        <source> pcs.</source>
        <translation> шт.</translation>
    </message>
    <message>
        <source>Max voltage drop across VORN (U)</source>
        <translation>Макс. падение напряжения на ВОРН (U)</translation>
    </message>
    <message>
        <source> V</source>
        <translation> В</translation>
    </message>
    <message>
        <source>Max total capacity VORN (C)</source>
        <translation>Макс. суммарная ёмкость ВОРН (C)</translation>
    </message>
    <message>
        <source> uF</source>
        <translation> мкФ</translation>
    </message>
    <message>
        <source>Max total resistance VORN (R)</source>
        <translation>Макс. суммарное сопротивление ВОРН (R)</translation>
    </message>
    <message>
        <source> Ohm</source>
        <translation> Ом</translation>
    </message>
    <message>
        <source>Max total consumption VORN (I)</source>
        <translation>Макс. суммарное потребление ВОРН (I)</translation>
    </message>
    <message>
        <source> mA</source>
        <translation> мА</translation>
    </message>
    <message>
        <source>Default cable</source>
        <translation>Кабель по умолчанию</translation>
    </message>
    <message>
        <source>Calculated taking into account the temperature</source>
        <translation>Расчёт с учётом температуры</translation>
    </message>
    <message>
        <source>Select material cable</source>
        <translation>Материал жил кабеля</translation>
    </message>
    <message>
        <source>These calculations are approximate!</source>
        <translation>Эти расчёты приблизительны!</translation>
    </message>
    <message>
        <source>Temperature coefficient material cable (α)</source>
        <translation>Температурный коэффициент материала (α)</translation>
    </message>
    <message>
        <source> 10e-3/K</source>
        <translation> 10e-3/K</translation>
    </message>
    <message>
        <source>Ambient temperature (t)</source>
        <translation>Температура окружающей среды (t)</translation>
    </message>
    <message>
        <source> °C</source>
        <translation> °C</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>New VORN</source>
        <translation>Новый ВОРН</translation>
    </message>
    <message>
        <source>Cuprum</source>
        <translation>Медь</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation>Алюминий</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>ohm/km</source>
        <translation>Ом/км</translation>
    </message>
    <message>
        <source>nF/km)</source>
        <translation>нФ/км)</translation>
    </message>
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
        <source>Name VORN is empty!</source>
        <translation>Не задано имя ВОРН!</translation>
    </message>
    <message>
        <source>VORN with this name already exists!</source>
        <translation>ВОРН с таким именем уже существует!</translation>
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
    <name>ChangeTypeWizard</name>
    <message>
        <source>Create Project</source>
        <translation>Создание проекта</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Сортировка:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Name ascending</source>
        <translation>Имя по возрастанию</translation>
    </message>
    <message>
        <source>Name descending</source>
        <translation>Имя по убыванию</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>&lt;No data&gt;</source>
        <translation>&lt;Нет данных&gt;</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Расположение:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Solution:</source>
        <translation>Решение:</translation>
    </message>
    <message>
        <source>Create new solution</source>
        <translation>Создать новое решение</translation>
    </message>
    <message>
        <source>Add to solution</source>
        <translation>Добавить в решение</translation>
    </message>
    <message>
        <source>Solution name:</source>
        <translation>Имя решения:</translation>
    </message>
    <message>
        <source>Solution 1</source>
        <translation>Решение 1</translation>
    </message>
    <message>
        <source>Create directory for solution</source>
        <translation>Создать папку для решения</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Ёмкость, нФ/км</translation>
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
    <message>
        <source>Count address, pcs</source>
        <translation>Количество адресов, шт.</translation>
    </message>
    <message>
        <source>Address units group param</source>
        <translation>Параметры группы АУ</translation>
    </message>
    <message>
        <source>Address unit param</source>
        <translation>Параметры АУ</translation>
    </message>
    <message>
        <source>Line param</source>
        <translation>Параметры линии</translation>
    </message>
    <message>
        <source>VORN param</source>
        <translation>Параметры ВОРН</translation>
    </message>
    <message>
        <source>Number of employed devices Vyx (n), pcs</source>
        <translation>Задействовано адресов ВОРН (n), шт.</translation>
    </message>
    <message>
        <source>Max number of addresses in the Vyx (n), pcs</source>
        <translation>Макс. число адресов ВОРН (n), шт.</translation>
    </message>
    <message>
        <source>Max voltage drop across VORN (U), V</source>
        <translation>Макс. падение напряжения на ВОРН (U), В</translation>
    </message>
    <message>
        <source>Max total capacity VORN (C), uF</source>
        <translation>Макс. суммарная ёмкость ВОРН (C), мкФ</translation>
    </message>
    <message>
        <source>Max total resistance VORN (R), Ohm</source>
        <translation>Макс. суммарное сопротивление ВОРН (R), Ом</translation>
    </message>
    <message>
        <source>Max total consumption VORN (I), mA</source>
        <translation>Макс. суммарное потребление ВОРН (I), мА</translation>
    </message>
    <message>
        <source>Temperature coefficient material cable (α), 10e-3/K</source>
        <translation>Температурный коэффициент материала жилы (α), 10e-3/K</translation>
    </message>
    <message>
        <source>Ambient temperature (t), °</source>
        <translation>Температура окружающей среды (t), °C</translation>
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
    <name>EditorLauncher</name>
    <message>
        <source>Pellmark failed to start</source>
        <translation>Не удалось запустить Pellmark</translation>
    </message>
    <message>
        <source>Error in selected language. languageInt = %1</source>
        <translation>Ошибка в выбранном языке. languageInt = %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>ListViewRecent</name>
    <message>
        <source>Calculation VORN</source>
        <translation>Расчёт ВОРН</translation>
    </message>
    <message>
        <source>A specified path does not exist, remove solution from list?</source>
        <translation>Указанный путь не существует, удалить решение из списка?</translation>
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
        <source>The folder %1 could not be opened.</source>
        <translation>Не удалось открыть папку %1.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>MagicWizard</name>
    <message>
        <source>A name may not be "." or "..", nor hold "/", "\" or control characters.</source>
        <translation>Имя не может быть «.» или «..» и не может содержать «/», «\» или управляющие символы.</translation>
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
    <message>
        <source>Please choose a project type, and verify that a matching template is selected.</source>
        <translation>Выберите тип проекта и убедитесь, что выбран подходящий шаблон.</translation>
    </message>
    <message>
        <source>No items found</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>New project directory</source>
        <translation>Папка нового проекта</translation>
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
        <source>Please input project name, or click "Cancel"</source>
        <translation>Введите имя проекта или нажмите «Отмена»</translation>
    </message>
    <message>
        <source>Please input location directory, or click "Cancel"</source>
        <translation>Введите папку расположения или нажмите «Отмена»</translation>
    </message>
    <message>
        <source>Location not exist. Please input another location directory, or click "Cancel"</source>
        <translation>Расположение не существует. Введите другую папку или нажмите «Отмена»</translation>
    </message>
    <message>
        <source>Please input solution name, or click "Cancel"</source>
        <translation>Введите имя решения или нажмите «Отмена»</translation>
    </message>
    <message>
        <source>Project with the same name already exists, try to select another.</source>
        <translation>Проект с таким именем уже существует, выберите другое имя.</translation>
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
    <name>OutlayWidget</name>
    <message>
        <source>Order</source>
        <translation>Заказ</translation>
    </message>
    <message>
        <source>Save order calculations VORN</source>
        <translation>Сохранить заказ по расчёту ВОРН</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>VORN</source>
        <translation>ВОРН</translation>
    </message>
    <message>
        <source>VORN param</source>
        <translation>Параметры ВОРН</translation>
    </message>
    <message>
        <source>VORN name</source>
        <translation>Имя ВОРН</translation>
    </message>
    <message>
        <source>Solution name</source>
        <translation>Имя решения</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Имя проекта</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Ограничения</translation>
    </message>
    <message>
        <source>Max capacity</source>
        <translation>Макс. ёмкость</translation>
    </message>
    <message>
        <source>Max resistance</source>
        <translation>Макс. сопротивление</translation>
    </message>
    <message>
        <source>Max power address units</source>
        <translation>Макс. потребление АУ</translation>
    </message>
    <message>
        <source>Max count address units</source>
        <translation>Макс. число адресов</translation>
    </message>
    <message>
        <source>Max drop voltage</source>
        <translation>Макс. падение напряжения</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Схема</translation>
    </message>
    <message>
        <source>Sum capacity</source>
        <translation>Суммарная ёмкость</translation>
    </message>
    <message>
        <source>Sum resistance</source>
        <translation>Суммарное сопротивление</translation>
    </message>
    <message>
        <source>Powera address Units</source>
        <translation>Потребление АУ</translation>
    </message>
    <message>
        <source>Power address units</source>
        <translation>Потребление АУ</translation>
    </message>
    <message>
        <source>Count address Units</source>
        <translation>Занято адресов</translation>
    </message>
    <message>
        <source>Count address units</source>
        <translation>Занято адресов</translation>
    </message>
    <message>
        <source>Maximum voltage drop</source>
        <translation>Наибольшее падение напряжения</translation>
    </message>
    <message>
        <source>Cables for this scheme is not found!</source>
        <translation>Кабели для этой схемы не найдены!</translation>
    </message>
    <message>
        <source>Selection of cable</source>
        <translation>Подбор кабеля</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Сопротивление</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Ёмкость</translation>
    </message>
    <message>
        <source>Max power address unit</source>
        <translation>Макс. потребление АУ</translation>
    </message>
    <message>
        <source>Max count address unit</source>
        <translation>Макс. число адресов</translation>
    </message>
    <message>
        <source>Selection Of Cable</source>
        <translation>Подбор кабеля</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Also, you can use the cables for the whole circuit</source>
        <translation>Для всей схемы также подходят эти кабели</translation>
    </message>
    <message>
        <source>Suitable cables not found.</source>
        <translation>Подходящие кабели не найдены.</translation>
    </message>
    <message>
        <source>Order document</source>
        <translation>Документ заказа</translation>
    </message>
    <message>
        <source>TXT files (*.txt);;HTML files (*.html)</source>
        <translation>Файлы TXT (*.txt);;Файлы HTML (*.html)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The order is saved as a TXT or HTML file: give the file the suffix .txt or .html.</source>
        <translation>Заказ сохраняется в файл TXT или HTML: укажите расширение .txt или .html.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>File order is not save!</source>
        <translation>Файл заказа не сохранён!</translation>
    </message>
</context>
<context>
    <name>ProjectOrder</name>
    <message>
        <source>Project order</source>
        <translation>Заказ проекта</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Count calculations VORN</source>
        <translation>Число расчётов ВОРН</translation>
    </message>
</context>
<context>
    <name>PropertiesApplication</name>
    <message>
        <source>Program settings VORN calculation</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Autosave, steps</source>
        <translation>Автосохранение, шагов</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Use image AU GOST</source>
        <translation>Изображения АУ по ГОСТ</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Показывать сетку</translation>
    </message>
    <message>
        <source>Start page</source>
        <translation>Начальная страница</translation>
    </message>
    <message>
        <source>Start page view</source>
        <translation>Вид начальной страницы</translation>
    </message>
    <message>
        <source>Count solution</source>
        <translation>Число решений</translation>
    </message>
    <message>
        <source>Show startup</source>
        <translation>Показывать при запуске</translation>
    </message>
    <message>
        <source>Close after load solution</source>
        <translation>Скрывать после загрузки решения</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Close settings</source>
        <translation>Закрытие настроек</translation>
    </message>
    <message>
        <source>The settings have been changed but not saved, save?</source>
        <translation>Настройки изменены, но не сохранены. Сохранить?</translation>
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
        <source>Language selection</source>
        <translation>Выбор языка</translation>
    </message>
    <message>
        <source>Changing the language will take place after restarting the application.</source>
        <translation>Язык сменится после перезапуска программы.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Не удалось записать настройки в %1.</translation>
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
    <message>
        <source>Name</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Size, mm</source>
        <translation>Диаметр жилы, мм</translation>
    </message>
    <message>
        <source>Length, m</source>
        <translation>Длина, м</translation>
    </message>
    <message>
        <source>Sum Length, m</source>
        <translation>Общая длина, м</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation>Сопротивление</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Ёмкость</translation>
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
    <name>RightClickListRecent</name>
    <message>
        <source>Open recent</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open containing folder</source>
        <translation>Открыть содержащую папку</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Удалить из списка</translation>
    </message>
</context>
<context>
    <name>SelectorCalculateCabel</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Please, select cable.</source>
        <translation>Выберите кабель.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>ALL cables in the scheme will be replaced by the selected brand, continue?</source>
        <translation>ВСЕ кабели схемы будут заменены выбранной маркой. Продолжить?</translation>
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
    <name>SolutionOrder</name>
    <message>
        <source>Solution order</source>
        <translation>Заказ решения</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Решение</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Project count</source>
        <translation>Число проектов</translation>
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
    <name>StartPageWidget</name>
    <message>
        <source>VORN Calculator</source>
        <translation>Калькулятор ВОРН</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Open solution..</source>
        <translation>Открыть решение..</translation>
    </message>
    <message>
        <source>New project..</source>
        <translation>Новый проект..</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Последние</translation>
    </message>
    <message>
        <source>Show page on startup</source>
        <translation>Показывать при запуске</translation>
    </message>
    <message>
        <source>Close page after project load</source>
        <translation>Скрывать после загрузки проекта</translation>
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
<context>
    <name>TreeViewSolutionExplorer</name>
    <message>
        <source>Save solution</source>
        <translation>Сохранить решение</translation>
    </message>
    <message>
        <source>Close solution</source>
        <translation>Закрыть решение</translation>
    </message>
    <message>
        <source>Add VORN</source>
        <translation>Добавить ВОРН</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Edit VORN</source>
        <translation>Изменить ВОРН</translation>
    </message>
    <message>
        <source>Add project</source>
        <translation>Добавить проект</translation>
    </message>
    <message>
        <source>Create solution</source>
        <translation>Создать решение</translation>
    </message>
</context>
<context>
    <name>VyxCalc</name>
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
        <source>Remove VORN</source>
        <translation>Удаление ВОРН</translation>
    </message>
    <message>
        <source>VORN item will be deleted, continue?</source>
        <translation>Элемент ВОРН будет удалён, продолжить?</translation>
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
        <source>Remove project</source>
        <translation>Удаление проекта</translation>
    </message>
    <message>
        <source>Removal project entails the removal of the project file, continue?</source>
        <translation>Удаление проекта повлечёт удаление файла проекта, продолжить?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Start Page</source>
        <translation>Начальная страница</translation>
    </message>
</context>
<context>
    <name>VyxCalcClass</name>
    <message>
        <source>VORN Calculate</source>
        <translation>Расчёт ВОРН</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save all</source>
        <translation>Сохранить всё</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Close solution</source>
        <translation>Закрыть решение</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Project...</source>
        <translation>Проект...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Pellmark..</source>
        <translation>Pellmark..</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Calculate..</source>
        <translation>Расчёт..</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>OutLay..</source>
        <translation>Заказ..</translation>
    </message>
    <message>
        <source>Ctrl+F7</source>
        <translation>Ctrl+F7</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Start Page</source>
        <translation>Начальная страница</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo the last action.</source>
        <translation>Отменить последнее действие.</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Repetition undone action</source>
        <translation>Повторить отменённое действие</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>About..</source>
        <translation>О программе..</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Report..</source>
        <translation>Отчёт..</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Technical characteristics</source>
        <translation>Технические характеристики</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source>Solution explorer</source>
        <translation>Обозреватель решения</translation>
    </message>
    <message>
        <source>Preview Selected Item</source>
        <translation>Просмотр выбранного элемента</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Results in detail</source>
        <translation>Подробные результаты</translation>
    </message>
    <message>
        <source>Amount of added AU</source>
        <translation>Добавлено АУ</translation>
    </message>
    <message>
        <source>Current count address</source>
        <translation>Занято адресов</translation>
    </message>
    <message>
        <source>Remaining count address (max value)</source>
        <translation>Свободно адресов (макс.)</translation>
    </message>
    <message>
        <source>Total capacity of all cables, uF</source>
        <translation>Ёмкость кабелей, мкФ</translation>
    </message>
    <message>
        <source>Total resistance of all the cables, Ohm</source>
        <translation>Сопротивление кабелей, Ом</translation>
    </message>
    <message>
        <source>Total current consumption AU, mA</source>
        <translation>Потребление АУ, мА</translation>
    </message>
    <message>
        <source>Estimated value of temperature, °C</source>
        <translation>Температура (расчёт), °C</translation>
    </message>
    <message>
        <source>Voltage drop is normal</source>
        <translation>Падение напряжения в норме</translation>
    </message>
    <message>
        <source>Voltage drop is fail</source>
        <translation>Падение напряжения превышено</translation>
    </message>
    <message>
        <source>Voltage drop at the site of breakage VORN 1 (B)</source>
        <translation>Падение напряжения при обрыве, ВОРН 1 (В)</translation>
    </message>
    <message>
        <source>Voltage drop at the site of breakage VORN 2 (B)</source>
        <translation>Падение напряжения при обрыве, ВОРН 2 (В)</translation>
    </message>
</context>
<context>
    <name>VyxOrder</name>
    <message>
        <source>Order</source>
        <translation>Заказ</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Used in Scheme</source>
        <translation>Использовано в схеме</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Recommended for scheme</source>
        <translation>Рекомендовано для схемы</translation>
    </message>
    <message>
        <source>Apply to all scheme</source>
        <translation>Применить ко всей схеме</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Подробно</translation>
    </message>
    <message>
        <source>VORN</source>
        <translation>ВОРН</translation>
    </message>
    <message>
        <source>VORN name</source>
        <translation>Имя ВОРН</translation>
    </message>
    <message>
        <source>Solution name</source>
        <translation>Имя решения</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Имя проекта</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Ограничения</translation>
    </message>
    <message>
        <source>Max capacity, uF</source>
        <translation>Макс. ёмкость, мкФ</translation>
    </message>
    <message>
        <source>Max resistance, Ohm</source>
        <translation>Макс. сопротивление, Ом</translation>
    </message>
    <message>
        <source>Max power address unit, mA</source>
        <translation>Макс. потребление АУ, мА</translation>
    </message>
    <message>
        <source>Max count address unit, pcs</source>
        <translation>Макс. число адресов, шт.</translation>
    </message>
    <message>
        <source>Max drop voltage, V</source>
        <translation>Макс. падение напряжения, В</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Схема</translation>
    </message>
    <message>
        <source>Sum capacity, uF</source>
        <translation>Суммарная ёмкость, мкФ</translation>
    </message>
    <message>
        <source>Sum resistance, Ohm</source>
        <translation>Суммарное сопротивление, Ом</translation>
    </message>
    <message>
        <source>Power address units, mA</source>
        <translation>Потребление АУ, мА</translation>
    </message>
    <message>
        <source>Count busy address units, pcs</source>
        <translation>Занято адресов, шт.</translation>
    </message>
    <message>
        <source>Maximum voltage drop, V</source>
        <translation>Наибольшее падение напряжения, В</translation>
    </message>
    <message>
        <source>Selection of cable</source>
        <translation>Подбор кабеля</translation>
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
<context>
    <name>main</name>
    <message>
        <source>%1 %2
Built on Jan 17 2022 at 11:07:19.
Based on Qt %3.
</source>
        <translation>%1 %2
Собрано 17 января 2022 г. в 11:07:19.
На основе Qt %3.
</translation>
    </message>
</context>
</TS>