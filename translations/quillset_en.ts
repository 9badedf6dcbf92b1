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
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>              version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Sign In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none given)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection is not encrypted: the password can be read on its way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site %1 asks you to sign in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy %1 asks you to sign in, to reach %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name or password you gave was not accepted. Try again.</source>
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
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default &amp;Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide Permanent/Temporary Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Auto Hide Permanent/Temporary Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Prompt User before Auto Fill-in Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Fill-in Form (with &amp;Manual Click)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Fill-in Form (with Auto &amp;Click)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No auto Fill-in Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Auto Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;opup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Block pop-up window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to &amp;Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page stopped working: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop-ups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address &amp;Box Follows the Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep Passwords in the Desktop Keyring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The choice could not be kept in the data folder&apos;s quillset.ini; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the passwords of the records into the desktop keyring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving the passwords of the records back into their files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The passwords of the records are kept in the desktop keyring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The passwords of the records are kept in their files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The passwords of these records stay in their files, as they were:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The passwords of these records stay in the desktop keyring, as they were:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillset cannot save its settings in %1. The choices of the Playback and View menus hold until Quillset ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillset cannot read its settings file %1. The choices kept in it (the Playback and View menus, the keyring, the last download folder) start as at a first start and are not kept this time; the file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillset v%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a record session from the list first!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CertificateQuestion</name>
    <message>
        <source>Its certificate was not issued by an authority this computer trusts; the site may have made it itself (a self-signed certificate).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its certificate was issued for another name than this site&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its certificate has expired or is not valid yet (check the computer&apos;s date and time too).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its certificate has been withdrawn by the authority that issued it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its certificate is protected by cryptography too weak to be relied on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its certificate is valid for longer than certificates may be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site uses an obsolete version of the secure connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its certificate names the site in a way its issuer may not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its certificate is known to be used for reading other people&apos;s connections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its certificate cannot be checked or is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untrusted Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to %1 cannot be trusted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone may be posing as %1 to read what you send it, passwords included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The browser reports: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you continue, Quillset accepts this certificate until Quillset is closed, and never fills a form from a record on this site.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue to this site for this run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This error cannot be passed over.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CertificateRefusal</name>
    <message>
        <source>Certificate refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate of %1 could not be trusted and was refused: nothing of the site was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type another address, or go to the site again to be asked once more.</source>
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
        <source>Give a replay, or each record&apos;s check, at most &lt;seconds&gt; (default %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --replay: load and fill the form, stop before the click, and print what would be sent, and where.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --dry-run: print the values of password boxes too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell whether the kept forms named (all when none is) still fit their pages, filling and sending nothing, and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --check: a JSON object a record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this address instead of the home page for this run; with --check, the names of the records to check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --replay: send the form even when a field the record holds is no longer on the page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --check: a record whose every field was found, some under new names, takes the page&apos;s names into its file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--replay takes the name of a record or of its file, not an empty one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--data-dir takes a folder, not an empty name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--timeout takes a whole number of seconds from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrashPage</name>
    <message>
        <source>This page stopped working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its process ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its process ended with an error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its process crashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its process was killed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page %1 could not go on: %2. Reload it to try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFolderLock</name>
    <message>
        <source>The data folder is locked by Quillset on another computer, %1 (%2). If Quillset no longer runs there, delete %2, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a lock file of Quillset&apos;s (it is a link, a folder, or a file another program holds or Quillset cannot read): remove it, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadItem</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadManager</name>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download cancelled: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading %1: %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download complete: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadsWindow</name>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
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
    <name>PageContextMenu</name>
    <message>
        <source>Open Link in New &amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PermissionQuestion</name>
    <message>
        <source>show you notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>know your location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use your microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use your camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use your camera and microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hide and hold your mouse pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>see your screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>see your screen and hear its sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use a feature of this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site %1 wants to %2. Allow it?</source>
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
    <message>
        <source>Not filled: this form now sends to %1, not where it was recorded to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This site&apos;s certificate is not trusted: Quillset fills no form from a record here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not filled: the record &quot;%1&quot; keeps its passwords in the desktop keyring. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No keyring is at hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not filled: this form sends to %1, whose certificate is not trusted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent: this form sends to %1, whose certificate is not trusted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent: this form now sends to %1, not where it was recorded to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found again under new names: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent: this page no longer has the recorded field %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent: this page no longer has the recorded fields %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unknown address</source>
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
    <message>
        <source>a Quillset window is open on the data folder %1: close it, then try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another run without a window used the data folder %1 for the whole time given</source>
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
    <message>
        <source>Fields beyond these pages, kept as they are: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show passwords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the page&apos;s new names: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept in the desktop keyring</source>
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
    <message>
        <source>The desktop keyring did not give the passwords of &quot;%1&quot;: they stay there as they are. %2</source>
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
    <name>RecordSecrets</name>
    <message>
        <source>The desktop keyring no longer holds its password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop keyring is not available: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>The session folder cannot be created, so no record can be kept in this run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved records cannot be read, so the permanent list starts empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files in the session folder were not loaded: their names are not valid text, so they cannot be opened by name. Rename them to load them.</source>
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
        <source>The record &quot;%1&quot; was not saved: its passwords could not be kept.</source>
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
        <source>The record &quot;%1&quot; is deleted, but the desktop keyring still holds its passwords: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record session is deleted!</source>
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
    <name>RenamedFields</name>
    <message>
        <source>%1 is now %2</source>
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
    <message>
        <source>The page %1 stopped working: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recorded form now sends to %1, not where it was recorded to: nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page %1 went on to %2, another site: nothing was filled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form was filled, but nothing could be clicked: the click is the user&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recorded form was not found: %1 went to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found again under new names: %1 (quillset --check --update &quot;%2&quot; keeps them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The submission&apos;s answer came from %1, another site than the record&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The submission&apos;s answer came from another site than the record&apos;s.</source>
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
<context>
    <name>main</name>
    <message>
        <source>Quillset is already open on the data folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A replay is using the data folder %1. Start Quillset again when it has ended.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
