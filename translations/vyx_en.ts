<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CableLengthItem</name>
    <message>
        <source> m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length cable = </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalculateVyx</name>
    <message>
        <source>Scheme is empty, the calculation is not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the scheme a single piece of cable, or a select group of AU with empty checking cable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the scheme there is no consumer AU, the calculation is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an empty checking cable, you can see the values found in the &quot;report&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated cable does not fit. Exceeded the value of the capacitance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated cable does not fit. Exceeded the value of the total resistance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated cable does not fit. Exceeded the value of total consumption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exceeded the value of the number of addressable devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated cable does not fit. Exceeded the value of voltage drop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All values are normal. The cable can be used for this scheme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File base is not open!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document base with cables is not opening!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resistance, Ohm/km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity, nF/km</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterimWindow</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file format is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project has no line controllers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelSolution</name>
    <message>
        <source>Load from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These projects could not be read; their files will not be overwritten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These projects lie outside the solution&apos;s folder; saving the solution writes their files there:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknow type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shock Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piezoelectric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optoelectronic passive surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optoelectronic passive linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohmic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrocontact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultrasonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optoelectronic active single block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optoelectronic active double block 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optoelectronic active double block 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optoelectronic passive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiowave single block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiowave double block 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiowave double block 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic smoke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encryption devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device terminal trail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm system device(manual)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm system device(foot)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog smoke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isolation block splitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address extender 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address extender 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address extender 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annunciator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not open!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name is empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dom document not open!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two projects of the solution use the file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is already a project of the solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project path holds a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line controller &quot;%1&quot; of the project &quot;%2&quot; has tiles nested deeper than %3 levels, more than a project file can be read back with. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolutionItem</name>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution &apos;%1&apos;(%2 %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>projects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TileViewWidget</name>
    <message>
        <source> m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st channel damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2st channel damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count address au:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pcs.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
