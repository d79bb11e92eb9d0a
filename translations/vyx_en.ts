<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ActionManager</name>
    <message>
        <source>Create Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempt to introduce an element of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> exceeds the value of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Remove unnecessary elements and add necessary </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want remove item with child?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uknow element!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create insert index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error, new tile is not create or invalid index from!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Childs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want copy childs?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error, new tile is not create!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error, lopped child and parent.</source>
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
        <source>Add cable for the AU groups by model: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pcs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add cable for the AU group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select several AU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select several items. Add more sensors to the circuit or to group?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several AU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New index is not create.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add adress unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit adress unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit param of cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechange Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length equal null</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddCableDialog</name>
    <message>
        <source>File base is not open!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document base cables is not opening!</source>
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
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, select cable or push &quot;Cancel&quot;.</source>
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
    <name>AddCableForm</name>
    <message>
        <source>Add cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding cable UE group implies adding between UE and cables of equal length segments between all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lenght cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additionally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddSensorDialog</name>
    <message>
        <source>File base is not open!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document base with address units is not opening!</source>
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
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, select address unit or push &quot;Cancel&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption, mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has insulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type AU</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddSensorForm</name>
    <message>
        <source>Add adress unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addresses (through &apos;;&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check show this label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additionally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>CurrentTileParam</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count address units, pcs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has insulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption, mA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length between, m</source>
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
    <message>
        <source>Capacity, nF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length, m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type AU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size, mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DragAndDropMulti</name>
    <message>
        <source>Drag and drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error, lopped child and parent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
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
    <name>MenuPlusClick</name>
    <message>
        <source>Add Address Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuRightClickTile</name>
    <message>
        <source>Resize line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechange address unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy	Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste	Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove	Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove looped</source>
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
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find unknow element in left click on tile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
