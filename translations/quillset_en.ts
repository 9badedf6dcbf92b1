<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quillset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>              version 1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoClick</name>
    <message>
        <source>System is unable to do auto-click, please perform click manually!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookmarkDialog</name>
    <message>
        <source>Bookmark name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originating Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrowserWindow</name>
    <message>
        <source>Auto Click is On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Click is Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillset v1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Record Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Hide is On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt User is On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Permanent/Temporary Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Hide Permanent/Temporary Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt User before Auto Fill-in Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Fill-in Form (with Manual Click)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Fill-in Form (with Auto Click)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No auto Fill-in Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block pop-up window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting is updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have temporary record not saved as permanent yet, do you really want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Record On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Hide is Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt User is Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Going to %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Record</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A web browser that records web forms and fills them in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the records, settings and proxy database in &lt;dir&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the kept records (name, type, address) and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the kept form &lt;name&gt; (a record&apos;s name or file) again, without a window, and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give a replay at most &lt;seconds&gt; (default %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this address instead of the home page for this run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quillset: --timeout takes a whole number of seconds above 0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldList</name>
    <message>
        <source>Warning: Only maximum 20 fields can be recorded!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomePageDialog</name>
    <message>
        <source>Default Home Page Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default home page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>Do you want to auto fill-in this form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a record session from the list first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to go to this form?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to go to this address?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recorded form was not found on this page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupBlocker</name>
    <message>
        <source>Pop-up window is required, do you want to block pop-up?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Pop-up is blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop-up is not blocked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupWindow</name>
    <message>
        <source>%1 - Quillset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProxyDatabase</name>
    <message>
        <source>The proxy database &quot;%1&quot; could not be used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the SQLite driver is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProxyDialog</name>
    <message>
        <source>Proxy Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Proxy Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Server: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IE Proxy Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IE proxy settings was updated sucsessfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IE Proxy settings was cleared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to update the IE proxy settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordCommands</name>
    <message>
        <source>the records in %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no record is named &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records are named &quot;%2&quot;; name one by its file: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a %2, not a form to send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordEditDialog</name>
    <message>
        <source>Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Session Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Permanent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <source>Modification is cancelled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record session is modified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a record session from the list first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Permanent Record Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Temporary Record Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark (%1) is recorded!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordList</name>
    <message>
        <source>Record Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form Action / Originating Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Frame</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordManager</name>
    <message>
        <source>Please select a record session from the list first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session folder cannot be created, so no record can be kept in this run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved records cannot be read, so the permanent list starts empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Permanent Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record &quot;%1&quot; could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default home page could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete this permanent record session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete action is aborted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record &quot;%1&quot; could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record session is deleted!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordPanel</name>
    <message>
        <source> Permanent Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Temporary Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Record to Permanent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>A temporary record is created, do you want to view/edit it now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>The recorded form was not found on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form was filled, but nothing could be clicked: the click is the user&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The submission got no answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page was not filled and sent in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page %1 did not load: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The submission reached %1 with HTTP %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The submission&apos;s answer did not load: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionFile</name>
    <message>
        <source>It is a symbolic link, and no file is written through a link.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionFolder</name>
    <message>
        <source>The record was saved as &quot;%1&quot;, but its old file could not be removed: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
