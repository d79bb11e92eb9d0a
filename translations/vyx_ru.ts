<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU">
<context>
    <name>ModelSolution</name>
    <message>
        <source>Load from file</source>
        <translation>Загрузка из файла</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ок</translation>
    </message>
    <message>
        <source>These projects could not be read and are shown empty; their files will not be overwritten:</source>
        <translation>Эти проекты не удалось прочитать, они показаны пустыми; их файлы не будут перезаписаны:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранение</translation>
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
        <translation>Емкостный</translation>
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
        <translation>Тепловой автоматический</translation>
    </message>
    <message>
        <source>Automatic smoke</source>
        <translation>Дымовой автоматический</translation>
    </message>
    <message>
        <source>Automatic fire</source>
        <translation>Пламени автоматический</translation>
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
        <translation>Шифрующие устройства</translation>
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
</TS>