<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VORN Calc</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Version: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Build: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calculation of the alarm lines of the VORN line controller: limits, voltage drops, cables and documents.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ActionManager</name>
    <message>
        <source>Create Item</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Attempt to introduce an element of </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> exceeds the value of </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>. Remove unnecessary elements and add necessary </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calculated cable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove Tile</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want remove item with child?</source>
        <translation>Do you want to remove the item with its children?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Uknow element!</source>
        <translation>Unknown element!</translation>
    </message>
    <message>
        <source>Create insert index</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error, new tile is not create or invalid index from!</source>
        <translation>Error: the new tile was not created, or the source index is invalid!</translation>
    </message>
    <message>
        <source>Childs</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>Do you want copy childs?</source>
        <translation>Do you want to copy the children?</translation>
    </message>
    <message>
        <source>Error, new tile is not create!</source>
        <translation>Error: the new tile was not created!</translation>
    </message>
    <message>
        <source>Drag and drop</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error, lopped child and parent.</source>
        <translation>Error: a tile cannot be moved into its own branch.</translation>
    </message>
    <message>
        <source>File base is not open!</source>
        <translation>The component base file cannot be opened!</translation>
    </message>
    <message>
        <source>Document base with cables is not opening!</source>
        <translation>The component base file could not be read: it is damaged or has no cable section.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add cable for the AU groups by model: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> pcs.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add cable for the AU group</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select several AU</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select several items. Add more sensors to the circuit or to group?</source>
        <translation>Several address units are selected. Add them to the circuit one by one, or as one group?</translation>
    </message>
    <message>
        <source>Several AU</source>
        <translation>One by one</translation>
    </message>
    <message>
        <source>To group</source>
        <translation>As a group</translation>
    </message>
    <message>
        <source>New index is not create.</source>
        <translation>The new index was not created.</translation>
    </message>
    <message>
        <source>Add adress unit</source>
        <translation>Add address unit</translation>
    </message>
    <message>
        <source>Edit adress unit</source>
        <translation>Edit address unit</translation>
    </message>
    <message>
        <source>Edit param of cable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rechange Line</source>
        <translation>Change line</translation>
    </message>
    <message>
        <source>Length equal null</source>
        <translation>The length is zero</translation>
    </message>
</context>
<context>
    <name>AddCableDialog</name>
    <message>
        <source>File base is not open!</source>
        <translation>The component base file cannot be opened!</translation>
    </message>
    <message>
        <source>Document base cables is not opening!</source>
        <translation>The component base file could not be read: it is damaged or has no cable section.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please, select cable or push "Cancel".</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Size, mm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resistance, Ohm/km</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Capacity, nF/km</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AddCableForm</name>
    <message>
        <source>Add cable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adding cable UE group implies adding between UE and cables of equal length segments between all.</source>
        <translation>For an address-unit group the cable is laid in equal segments of this length between all of its units.</translation>
    </message>
    <message>
        <source>Lenght cable</source>
        <translation>Cable length, m</translation>
    </message>
    <message>
        <source>Additionally</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AddSensorDialog</name>
    <message>
        <source>File base is not open!</source>
        <translation>The component base file cannot be opened!</translation>
    </message>
    <message>
        <source>Document base with address units is not opening!</source>
        <translation>The component base file could not be read: it is damaged or has no cable or address unit section.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please, select address unit or push "Cancel".</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Consumption, mA</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Has insulator</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Path icon</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Type AU</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AddSensorForm</name>
    <message>
        <source>Add adress unit</source>
        <translation>Add address unit</translation>
    </message>
    <message>
        <source>Addresses (through ';')</source>
        <translation>Addresses (separated by ';')</translation>
    </message>
    <message>
        <source>User labels</source>
        <translation>User label</translation>
    </message>
    <message>
        <source>Check show this label</source>
        <translation>Show this label</translation>
    </message>
    <message>
        <source>Additionally</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AddVyxDialog</name>
    <message>
        <source>Boundary values ​​of the VORN</source>
        <translation>Limits of the VORN</translation>
    </message>
    <message>
        <source>Name VORN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max number of addresses in the device (n)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> pcs.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max voltage drop across VORN (U)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> V</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max total capacity VORN (C)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> uF</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max total resistance VORN (R)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Ohm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max total consumption VORN (I)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> mA</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default cable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calculated taking into account the temperature</source>
        <translation>Take the temperature into account</translation>
    </message>
    <message>
        <source>Select material cable</source>
        <translation>Cable material</translation>
    </message>
    <message>
        <source>These calculations are approximate!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Temperature coefficient material cable (α)</source>
        <translation>Temperature coefficient of the cable material (α)</translation>
    </message>
    <message>
        <source> 10e-3/K</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ambient temperature (t)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> °C</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Extra</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New VORN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cuprum</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>Aluminum</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ohm/km</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>nF/km)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File base is not open!</source>
        <translation>The component base file cannot be opened!</translation>
    </message>
    <message>
        <source>Document base cables is not opening!</source>
        <translation>The component base file could not be read: it is damaged or has no cable section.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name VORN is empty!</source>
        <translation>The VORN name is empty!</translation>
    </message>
    <message>
        <source>VORN with this name already exists!</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CableLengthItem</name>
    <message>
        <source> m</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Length cable = </source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CalculateVyx</name>
    <message>
        <source>Scheme is empty, the calculation is not possible</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>In the scheme a single piece of cable, or a select group of AU with empty checking cable.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>In the scheme there is no consumer AU, the calculation is not possible.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select an empty checking cable, you can see the values found in the "report".</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calculated cable does not fit. Exceeded the value of the capacitance.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calculated cable does not fit. Exceeded the value of the total resistance.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calculated cable does not fit. Exceeded the value of total consumption.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exceeded the value of the number of addressable devices.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calculated cable does not fit. Exceeded the value of voltage drop.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All values are normal. The cable can be used for this scheme.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File base is not open!</source>
        <translation>The component base file cannot be opened!</translation>
    </message>
    <message>
        <source>Document base with cables is not opening!</source>
        <translation>The component base file could not be read: it is damaged or has no cable section.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Size, mm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resistance, Ohm/km</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Capacity, nF/km</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ChangeTypeWizard</name>
    <message>
        <source>Create Project</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sort by:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name ascending</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name descending</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;No data&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Location:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Solution:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create new solution</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add to solution</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Solution name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Solution 1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create directory for solution</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CurrentTileParam</name>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Count address units, pcs</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Has insulator</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Busy address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Consumption, mA</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Length between, m</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resistance, Ohm/km</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Capacity, nF/km</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Capacity, nF</source>
        <translation>Capacity, nF/km</translation>
    </message>
    <message>
        <source>Length, m</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cable model</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Type AU</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Size, mm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Count address, pcs</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address units group param</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address unit param</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Line param</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VORN param</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Number of employed devices Vyx (n), pcs</source>
        <translation>Addresses used in the VORN (n), pcs</translation>
    </message>
    <message>
        <source>Max number of addresses in the Vyx (n), pcs</source>
        <translation>Max number of addresses in the VORN (n), pcs</translation>
    </message>
    <message>
        <source>Max voltage drop across VORN (U), V</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max total capacity VORN (C), uF</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max total resistance VORN (R), Ohm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max total consumption VORN (I), mA</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Temperature coefficient material cable (α), 10e-3/K</source>
        <translation>Temperature coefficient of the cable material (α), 10e-3/K</translation>
    </message>
    <message>
        <source>Ambient temperature (t), °</source>
        <translation>Ambient temperature (t), °C</translation>
    </message>
    <message>
        <source>File base is not open!</source>
        <translation>The component base file cannot be opened!</translation>
    </message>
    <message>
        <source>Document base with cables is not opening!</source>
        <translation>The component base file could not be read: it is damaged or has no cable section.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DragAndDropMulti</name>
    <message>
        <source>Drag and drop</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error, lopped child and parent.</source>
        <translation>Error: a tile cannot be moved into its own branch.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>EditorLauncher</name>
    <message>
        <source>Pellmark failed to start</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error in selected language. languageInt = %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ListViewRecent</name>
    <message>
        <source>Calculation VORN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A specified path does not exist, remove solution from list?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MagicWizard</name>
    <message>
        <source>A name may not be "." or "..", nor hold "/", "\" or control characters.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Solution file already exists. Please select a different name or location.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Project file already exists. Please select a different name or location.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>There are not enough rights to create the file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please choose a project type, and verify that a matching template is selected.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No items found</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New project directory</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please input project name, or click "Cancel"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please input location directory, or click "Cancel"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Location not exist. Please input another location directory, or click "Cancel"</source>
        <translation>The location does not exist. Please choose another location directory, or click "Cancel"</translation>
    </message>
    <message>
        <source>Please input solution name, or click "Cancel"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Project with the same name already exists, try to select another.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MenuPlusClick</name>
    <message>
        <source>Add Address Unit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add Node</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add Line</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MenuRightClickTile</name>
    <message>
        <source>Resize line</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rechange address unit</source>
        <translation>Change address unit</translation>
    </message>
    <message>
        <source>Copy	Ctrl+C</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Paste	Ctrl+V</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove	Delete</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Looped</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Remove looped</source>
        <translation>Remove loop</translation>
    </message>
</context>
<context>
    <name>ModelSolution</name>
    <message>
        <source>Load from file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>These projects could not be read; their files will not be overwritten:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>These projects lie outside the solution's folder; saving the solution writes their files there:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>OutlayWidget</name>
    <message>
        <source>Order</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save order calculations VORN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VORN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VORN param</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VORN name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Solution name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Project name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Limits</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max capacity</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max resistance</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max power address units</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max count address units</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max drop voltage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Scheme</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sum capacity</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sum resistance</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Powera address Units</source>
        <translation>Power of address units</translation>
    </message>
    <message>
        <source>Power address units</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Count address Units</source>
        <translation>Count of address units</translation>
    </message>
    <message>
        <source>Count address units</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Maximum voltage drop</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cables for this scheme is not found!</source>
        <translation>No cables were found for this scheme!</translation>
    </message>
    <message>
        <source>Selection of cable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Resistance</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Capacity</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max power address unit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max count address unit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Selection Of Cable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Also, you can use the cables for the whole circuit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Suitable cables not found.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Order document</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TXT files (*.txt);;HTML files (*.html)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The order is saved as a TXT or HTML file: give the file the suffix .txt or .html.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File order is not save!</source>
        <translation>The order file was not saved!</translation>
    </message>
</context>
<context>
    <name>ProjectOrder</name>
    <message>
        <source>Project order</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Count calculations VORN</source>
        <translation>VORN count</translation>
    </message>
</context>
<context>
    <name>PropertiesApplication</name>
    <message>
        <source>Program settings VORN calculation</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Autosave, steps</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use image AU GOST</source>
        <translation>GOST address unit images</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start page view</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Count solution</source>
        <translation>Recent solutions</translation>
    </message>
    <message>
        <source>Show startup</source>
        <translation>Show on startup</translation>
    </message>
    <message>
        <source>Close after load solution</source>
        <translation>Close after a solution is loaded</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The settings have been changed but not saved, save?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Language selection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Changing the language will take place after restarting the application.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknow type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Magnetic</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Shock Contact</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Piezoelectric</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Capacitive</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optoelectronic passive surface</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optoelectronic passive linear</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Combined</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ohmic</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Electrocontact</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Acoustic</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ultrasonic</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optoelectronic active single block</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optoelectronic active double block 1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optoelectronic active double block 2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Optoelectronic passive</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Radiowave single block</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Radiowave double block 1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Radiowave double block 2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Automatic heat</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Automatic smoke</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Automatic fire</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Handed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Track final</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Encryption devices</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device terminal trail</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm system device(manual)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alarm system device(foot)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Analog heat</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Analog smoke</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Isolation block splitter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address extender 1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address extender 2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address extender 8</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Annunciator</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Relay unit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File not open!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File name is empty!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dom document not open!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Two projects of the solution use the file %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file is already a project of the solution</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The project path holds a control character</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The line controller "%1" of the project "%2" has tiles nested deeper than %3 levels, more than a project file can be read back with. Nothing was saved.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Size, mm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Length, m</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sum Length, m</source>
        <translation>Total length, m</translation>
    </message>
    <message>
        <source>Resistance</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Capacity</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RightClickListRecent</name>
    <message>
        <source>Open recent</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open containing folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove from list</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SelectorCalculateCabel</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please, select cable.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ALL cables in the scheme will be replaced by the selected brand, continue?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SolutionItem</name>
    <message>
        <source>Empty</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Solution '%1'(%2 %3)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>project</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>projects</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SolutionManager</name>
    <message>
        <source>Calculation VORN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The solution has been modified.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open solution</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File solution (*.svorn)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Project 1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Solution 1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Q7315-Vyx</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calculate VORN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add VORN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit VORN dialog</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Project by selecting VORN is not valid!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit VORN</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SolutionOrder</name>
    <message>
        <source>Solution order</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Solution</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Project count</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SolutionRecovery</name>
    <message>
        <source>Recover Solution</source>
        <translation>Recover solution</translation>
    </message>
    <message>
        <source>By location solutions found files recovery after completion of critical applications. Restore solution?</source>
        <translation>Recovery files left by an abnormal end of the program were found in the solution's folder. Restore the solution?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error restore</source>
        <translation>Recovery error</translation>
    </message>
    <message>
        <source>File repairing damaged. Project is not opened.</source>
        <translation>The recovery file is damaged. The project was not opened.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file %1 was not written by this autosave and is left as it is. The edits of the project "%2" are not autosaved until that file is recovered or removed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The file %1 was not written by this autosave and is left as it is. The edits of this solution are not autosaved until that file is recovered or removed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Autosave</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>StartPageWidget</name>
    <message>
        <source>VORN Calculator</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open solution..</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New project..</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show page on startup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close page after project load</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TileViewWidget</name>
    <message>
        <source> m</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1st channel damage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2st channel damage</source>
        <translation>2nd channel damage</translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Count address au:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> pcs.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Find unknow element in left click on tile.</source>
        <translation>The clicked tile holds an unknown element.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TreeViewSolutionExplorer</name>
    <message>
        <source>Save solution</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close solution</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add VORN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Edit VORN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add project</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create solution</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VyxCalc</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This file format is not supported</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove VORN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VORN item will be deleted, continue?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove project</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Removal project entails the removal of the project file, continue?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Page</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VyxCalcClass</name>
    <message>
        <source>VORN Calculate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Save all</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close solution</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Project...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pellmark..</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calculate..</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OutLay..</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ctrl+F7</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start Page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Undo the last action.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Repetition undone action</source>
        <translation>Redo the undone action.</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>About..</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Report..</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>F7</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Technical characteristics</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Solution explorer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preview Selected Item</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Results in detail</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Amount of added AU</source>
        <translation>Address units added</translation>
    </message>
    <message>
        <source>Current count address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remaining count address (max value)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Total capacity of all cables, uF</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Total resistance of all the cables, Ohm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Total current consumption AU, mA</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Estimated value of temperature, °C</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Voltage drop is normal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Voltage drop is fail</source>
        <translation>Voltage drop is too high</translation>
    </message>
    <message>
        <source>Voltage drop at the site of breakage VORN 1 (B)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Voltage drop at the site of breakage VORN 2 (B)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VyxOrder</name>
    <message>
        <source>Order</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Used in Scheme</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recommended for scheme</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Apply to all scheme</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VORN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VORN name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Solution name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Project name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Limits</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max capacity, uF</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max resistance, Ohm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max power address unit, mA</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max count address unit, pcs</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max drop voltage, V</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Scheme</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sum capacity, uF</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sum resistance, Ohm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Power address units, mA</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Count busy address units, pcs</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Maximum voltage drop, V</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Selection of cable</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>XmlReasons</name>
    <message>
        <source>line %1, column %2: %3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>elements nested deeper than %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a document type declaration (DOCTYPE) is not accepted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the root element is not &lt;%1&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;%1&gt; is out of place</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;%1&gt; holds &lt;%2&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;%1&gt; is no tile</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 %2
Built on Jan 17 2022 at 11:07:19.
Based on Qt %3.
</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>