<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ReportPreviewDialog</name>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="38"/>
        <source>Report preview</source>
        <translation>Предварительный просмотр отчёта</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="44"/>
        <source>First page</source>
        <translation>Первая страница</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="46"/>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="48"/>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="50"/>
        <source>Last page</source>
        <translation>Последняя страница</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="61"/>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="63"/>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="64"/>
        <source>Fit width</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="66"/>
        <source>Print…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="67"/>
        <source>Export PDF…</source>
        <translation>Экспорт в PDF…</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="117"/>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="196"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="196"/>
        <source>The report could not be printed.</source>
        <translation>Не удалось напечатать отчёт.</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="196"/>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="213"/>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="203"/>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="212"/>
        <source>Export PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="204"/>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="213"/>
        <source>The PDF file could not be written:
%1</source>
        <translation>Не удалось записать файл PDF:
%1</translation>
    </message>
</context>
</TS>
