<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru_RU">
<context>
    <name>ReportPreviewDialog</name>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="39" />
        <source>Report preview</source>
        <translation>Предварительный просмотр отчёта</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="45" />
        <source>First page</source>
        <translation>Первая страница</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="47" />
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="49" />
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="51" />
        <source>Last page</source>
        <translation>Последняя страница</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="62" />
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="64" />
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="65" />
        <source>Fit width</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="67" />
        <source>Print…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="68" />
        <source>Export PDF…</source>
        <translation>Экспорт в PDF…</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="118" />
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="197" />
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="197" />
        <source>The report could not be printed.</source>
        <translation>Не удалось напечатать отчёт.</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="197" />
        <location filename="../reportengine/reportpreviewdialog.cpp" line="220" />
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="204" />
        <location filename="../reportengine/reportpreviewdialog.cpp" line="219" />
        <source>Export PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="205" />
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../reportengine/reportpreviewdialog.cpp" line="220" />
        <source>The PDF file could not be written:
%1</source>
        <translation>Не удалось записать файл PDF:
%1</translation>
    </message>
</context>
<context>
    <name>ReportProgressDialog</name>
    <message>
        <location filename="../reportengine/reportprogress.cpp" line="54" />
        <source>Building the report database…</source>
        <translation>Создание базы данных отчёта…</translation>
    </message>
    <message>
        <location filename="../reportengine/reportprogress.cpp" line="58" />
        <source>Drawing the schemes: %1 of %2</source>
        <translation>Отрисовка схем: %1 из %2</translation>
    </message>
    <message>
        <location filename="../reportengine/reportprogress.cpp" line="61" />
        <source>Laying out the pages…</source>
        <translation>Вёрстка страниц…</translation>
    </message>
    <message>
        <location filename="../reportengine/reportprogress.cpp" line="64" />
        <source>Writing the PDF file: page %1 of %2</source>
        <translation>Запись файла PDF: страница %1 из %2</translation>
    </message>
    <message>
        <location filename="../reportengine/reportprogress.cpp" line="71" />
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
</context>
</TS>