<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US">
<context>
    <name>AddIconAU</name>
    <message>
        <source>Add icon</source>
        <translation>Add icon</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Image is not opened!</source>
        <translation>The image cannot be opened!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Images (</source>
        <translation>Images (</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Select icon file</source>
        <translation>Select icon files</translation>
    </message>
    <message>
        <source>Pellmark cannot write images of this kind; store it as PNG first.</source>
        <translation>Pellmark cannot write images of this kind; store it as PNG first.</translation>
    </message>
    <message>
        <source>Image is not saved!</source>
        <translation>Image is not saved!</translation>
    </message>
</context>
<context>
    <name>ListViewImage</name>
    <message>
        <source>Add image</source>
        <translation>Add image</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remove All Icons</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Remove all icons from the list?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>MagicWizard</name>
    <message>
        <source>A name may not be "." or "..", nor hold "/", "\" or control characters.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please input project name, or click "Cancel"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please input solution name, or click "Cancel"</source>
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
</context>
<context>
    <name>ModelSolution</name>
    <message>
        <source>Load from file</source>
        <translation>Load from file</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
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
    <name>NewCableWizard</name>
    <message>
        <source>Cable Unit Param</source>
        <translation>Cable Parameters</translation>
    </message>
    <message>
        <source>Cable Properities</source>
        <translation>Cable Properties</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size, mm</source>
        <translation>Size, mm</translation>
    </message>
    <message>
        <source>Electrical resistance of conductor to direct current not more, Ohm/km</source>
        <translation>Conductor resistance, Ohm/km</translation>
    </message>
    <message>
        <source>Electrical capacitance no more (conductor - conductor), nF/km</source>
        <translation>Capacitance, nF/km</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Cable data is null. Enter data or click "cancel"</source>
        <translation>The cable has no name or size. Enter them or click "Cancel".</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NewSensorWizard</name>
    <message>
        <source>Adress Unit Param</source>
        <translation>Address Unit Parameters</translation>
    </message>
    <message>
        <source>Select icon</source>
        <translation>Select icon...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Address Unit Properities</source>
        <translation>Address Unit Properties</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Consumption, mA</source>
        <translation>Consumption, mA</translation>
    </message>
    <message>
        <source>Max count address, pcs</source>
        <translation>Addresses, pcs</translation>
    </message>
    <message>
        <source>Has insulator</source>
        <translation>Has insulator</translation>
    </message>
    <message>
        <source>Path Icon</source>
        <translation>Icon file</translation>
    </message>
    <message>
        <source>Type AU</source>
        <translation>Type AU</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Sensor data is null. Enter data or click "cancel"</source>
        <translation>The address unit has no name. Enter it or click "Cancel".</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Pellmark</name>
    <message>
        <source>File base is not open!</source>
        <translation>The component base file cannot be opened!</translation>
    </message>
    <message>
        <source>Document base Cables is not opening!</source>
        <translation>The component base file could not be read: it is damaged or has no cable section.</translation>
    </message>
    <message>
        <source>Document base Address Unit is not opening!</source>
        <translation>The component base file has no address unit section!</translation>
    </message>
    <message>
        <source>Backup error!</source>
        <translation>The backup copy of the base could not be written. The base was not saved!</translation>
    </message>
    <message>
        <source>File base is not saved!</source>
        <translation>The component base file could not be saved!</translation>
    </message>
    <message>
        <source>Cable "%1" has a negative, unreadable or infinite value: %2</source>
        <translation>Cable "%1" has a negative, unreadable or infinite value: %2</translation>
    </message>
    <message>
        <source>Address unit "%1" has a negative, unreadable or infinite value: %2</source>
        <translation>Address unit "%1" has a negative, unreadable or infinite value: %2</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cable Properities</source>
        <translation>Cable Properties</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size, mm</source>
        <translation>Size, mm</translation>
    </message>
    <message>
        <source>Resistance, Ohm/km</source>
        <translation>Resistance, Ohm/km</translation>
    </message>
    <message>
        <source>Capacity, nF/km</source>
        <translation>Capacity, nF/km</translation>
    </message>
    <message>
        <source>Address Unit Properities</source>
        <translation>Address Unit Properties</translation>
    </message>
    <message>
        <source>Consumption, mA</source>
        <translation>Consumption, mA</translation>
    </message>
    <message>
        <source>Max count address, pcs</source>
        <translation>Addresses, pcs</translation>
    </message>
    <message>
        <source>Has insulator</source>
        <translation>Has insulator</translation>
    </message>
    <message>
        <source>PathIcon</source>
        <translation>Icon file</translation>
    </message>
    <message>
        <source>Type AU</source>
        <translation>Type AU</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Address unit</translation>
    </message>
    <message>
        <source>Max count address</source>
        <translation>Addresses</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Load model from file</source>
        <translation>Load component base</translation>
    </message>
    <message>
        <source>Save model to file</source>
        <translation>Save component base</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>The component base has been saved.</translation>
    </message>
    <message>
        <source>This item already exists!</source>
        <translation>This item already exists!</translation>
    </message>
    <message>
        <source>Append new cable</source>
        <translation>Append new cable</translation>
    </message>
    <message>
        <source>Edit cable</source>
        <translation>Edit cable</translation>
    </message>
    <message>
        <source>Append new sensor</source>
        <translation>Append new sensor</translation>
    </message>
    <message>
        <source>Edit sensor</source>
        <translation>Edit sensor</translation>
    </message>
    <message>
        <source>Close pellmark</source>
        <translation>Close Pellmark</translation>
    </message>
    <message>
        <source>Manager will be closed, save base component?</source>
        <translation>The editor will be closed. Save the component base?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Not save</source>
        <translation>Don't save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The component base %1 could not be read, and no copy of it could be kept (%2). Pellmark shows the starter base and will not save over the file without asking.</source>
        <translation>The component base %1 could not be read, and no copy of it could be kept (%2). Pellmark shows the starter base and will not save over the file without asking.</translation>
    </message>
    <message>
        <source>The component base %1 could not be read. It is kept as %2. Pellmark shows the starter base and will not save over the file without asking.</source>
        <translation>The component base %1 could not be read. It is kept as %2. Pellmark shows the starter base and will not save over the file without asking.</translation>
    </message>
    <message>
        <source>These records of %1 hold negative, unreadable or infinite numbers; Tarrow leaves them out of its calculations until they are corrected:</source>
        <translation>These records of %1 hold negative, unreadable or infinite numbers; Tarrow leaves them out of its calculations until they are corrected:</translation>
    </message>
    <message>
        <source>The base cannot be saved: the folder %1 does not exist. Tarrow creates it when it starts; start Tarrow once, then save again.</source>
        <translation>The base cannot be saved: the folder %1 does not exist. Tarrow creates it when it starts; start Tarrow once, then save again.</translation>
    </message>
    <message>
        <source>The component base %1 has been changed since Pellmark read it, perhaps by another copy of Pellmark. Replace it with the base shown here?</source>
        <translation>The component base %1 has been changed since Pellmark read it, perhaps by another copy of Pellmark. Replace it with the base shown here?</translation>
    </message>
    <message>
        <source>The component base %1 could not be read when Pellmark started, and no copy of it was kept. Replace it with the base shown here?</source>
        <translation>The component base %1 could not be read when Pellmark started, and no copy of it was kept. Replace it with the base shown here?</translation>
    </message>
    <message>
        <source>The component base %1 could not be read when Pellmark started; a copy is kept as %2. Replace it with the base shown here?</source>
        <translation>The component base %1 could not be read when Pellmark started; a copy is kept as %2. Replace it with the base shown here?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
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
        <translation>Address Unit</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknow type</source>
        <translation>Unknow type</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Magnetic</translation>
    </message>
    <message>
        <source>Shock Contact</source>
        <translation>Shock Contact</translation>
    </message>
    <message>
        <source>Piezoelectric</source>
        <translation>Piezoelectric</translation>
    </message>
    <message>
        <source>Capacitive</source>
        <translation>Capacitive</translation>
    </message>
    <message>
        <source>Optoelectronic passive surface</source>
        <translation>Optoelectronic passive surface</translation>
    </message>
    <message>
        <source>Optoelectronic passive linear</source>
        <translation>Optoelectronic passive linear</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combined</translation>
    </message>
    <message>
        <source>Ohmic</source>
        <translation>Ohmic</translation>
    </message>
    <message>
        <source>Electrocontact</source>
        <translation>Electrocontact</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Acoustic</translation>
    </message>
    <message>
        <source>Ultrasonic</source>
        <translation>Ultrasonic</translation>
    </message>
    <message>
        <source>Optoelectronic active single block</source>
        <translation>Optoelectronic active single block</translation>
    </message>
    <message>
        <source>Optoelectronic active double block 1</source>
        <translation>Optoelectronic active double block 1</translation>
    </message>
    <message>
        <source>Optoelectronic active double block 2</source>
        <translation>Optoelectronic active double block 2</translation>
    </message>
    <message>
        <source>Optoelectronic passive</source>
        <translation>Optoelectronic passive</translation>
    </message>
    <message>
        <source>Radiowave single block</source>
        <translation>Radiowave single block</translation>
    </message>
    <message>
        <source>Radiowave double block 1</source>
        <translation>Radiowave double block 1</translation>
    </message>
    <message>
        <source>Radiowave double block 2</source>
        <translation>Radiowave double block 2</translation>
    </message>
    <message>
        <source>Automatic heat</source>
        <translation>Automatic heat</translation>
    </message>
    <message>
        <source>Automatic smoke</source>
        <translation>Automatic smoke</translation>
    </message>
    <message>
        <source>Automatic fire</source>
        <translation>Automatic fire</translation>
    </message>
    <message>
        <source>Handed</source>
        <translation>Handed</translation>
    </message>
    <message>
        <source>Track final</source>
        <translation>Track final</translation>
    </message>
    <message>
        <source>Encryption devices</source>
        <translation>Encryption devices</translation>
    </message>
    <message>
        <source>Device terminal trail</source>
        <translation>Device terminal trail</translation>
    </message>
    <message>
        <source>Alarm system device(manual)</source>
        <translation>Alarm system device(manual)</translation>
    </message>
    <message>
        <source>Alarm system device(foot)</source>
        <translation>Alarm system device(foot)</translation>
    </message>
    <message>
        <source>Analog heat</source>
        <translation>Analog heat</translation>
    </message>
    <message>
        <source>Analog smoke</source>
        <translation>Analog smoke</translation>
    </message>
    <message>
        <source>Isolation block splitter</source>
        <translation>Isolation block splitter</translation>
    </message>
    <message>
        <source>Address extender 1</source>
        <translation>Address extender 1</translation>
    </message>
    <message>
        <source>Address extender 2</source>
        <translation>Address extender 2</translation>
    </message>
    <message>
        <source>Address extender 8</source>
        <translation>Address extender 8</translation>
    </message>
    <message>
        <source>Annunciator</source>
        <translation>Annunciator</translation>
    </message>
    <message>
        <source>Relay unit</source>
        <translation>Relay unit</translation>
    </message>
    <message>
        <source>File not open!</source>
        <translation>File not open!</translation>
    </message>
    <message>
        <source>File name is empty!</source>
        <translation>File name is empty!</translation>
    </message>
    <message>
        <source>Dom document not open!</source>
        <translation>Dom document not open!</translation>
    </message>
    <message>
        <source>Pellmark failed to start</source>
        <translation>Pellmark failed to start</translation>
    </message>
    <message>
        <source>Unknow selected language. languageInt = %1</source>
        <translation>Unknown interface language: %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
        <source>The line controller "%1" of the project "%2" has tiles nested deeper than %3 levels, more than a project file can be read back with. Nothing was saved.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The project path holds a control character</source>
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
    <name>SolutionItem</name>
    <message>
        <source>Empty</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Solution '%1'(%2 %3)</source>
        <translation>Solution '%1'(%2 %3)</translation>
    </message>
    <message>
        <source>project</source>
        <translation>project</translation>
    </message>
    <message>
        <source>projects</source>
        <translation>projects</translation>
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
        <translation type="unfinished">Save</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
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
        <translation type="unfinished">Warning</translation>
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
        <translation type="unfinished">Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished">No</translation>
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
</TS>