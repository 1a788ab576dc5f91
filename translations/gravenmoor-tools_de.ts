<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppError</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben in %1 nicht möglich</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb der Grenzen (%1)</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>%1 already exists and was not made by this program: move it away, then try again.</source>
        <translation>%1 gibt es schon, und es stammt nicht von diesem Programm: Verschieben Sie es und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The next login cannot be armed: the starter cannot tell which folder it was started from.</source>
        <translation>Die nächste Anmeldung kann nicht vorbereitet werden: Der Starter kann nicht erkennen, aus welchem Ordner er gestartet wurde.</translation>
    </message>
    <message>
        <source>The autostart entry %1 could not be removed: delete it yourself, or the starter opens at every login.</source>
        <translation>Der Autostart-Eintrag %1 konnte nicht entfernt werden: Löschen Sie ihn selbst, sonst öffnet sich der Starter bei jeder Anmeldung.</translation>
    </message>
    <message>
        <source>The link %1 could not be removed: delete it yourself.</source>
        <translation>Die Verknüpfung %1 konnte nicht entfernt werden: Löschen Sie sie selbst.</translation>
    </message>
    <message>
        <source>The next login cannot be armed from %1: the folder&apos;s name is not valid UTF-8, which autostart entries require. Move the starter to another folder, then try again.</source>
        <translation>Die nächste Anmeldung kann nicht aus %1 vorbereitet werden: Der Ordnername ist kein gültiges UTF-8, das Autostart-Einträge verlangen. Verschieben Sie den Starter in einen anderen Ordner und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The next login cannot be armed from %1: desktops do not run a program from there, nor from %2, where a link to it would go. Move the starter to another folder, then try again.</source>
        <translation>Die nächste Anmeldung kann nicht aus %1 vorbereitet werden: Desktops starten von dort kein Programm, auch nicht aus %2, wo eine Verknüpfung darauf läge. Verschieben Sie den Starter in einen anderen Ordner und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>GRVLaunch cannot be armed from %1: start it from its installed folder.</source>
        <translation>GRVLaunch kann nicht aus %1 vorbereiten: Starten Sie es aus seinem Installationsordner.</translation>
    </message>
    <message>
        <source>Unable to remove %1</source>
        <translation>%1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Unable to remove HKEY_CURRENT_USER\%1</source>
        <translation>HKEY_CURRENT_USER\%1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Changes system.ini: see Help to undo.</source>
        <translation>Ändert system.ini (Rücknahme: Hilfe).</translation>
    </message>
    <message>
        <source>Changes the registry: see Help to undo.</source>
        <translation>Ändert die Registry (Rücknahme: Hilfe).</translation>
    </message>
</context>
<context>
    <name>BuiltinPresets</name>
    <message>
        <source>Game defaults</source>
        <translation>Spielstandard</translation>
    </message>
    <message>
        <source>Every video option as the game sets it when options.ini does not name it.</source>
        <translation>Jede Grafikoption so, wie das Spiel sie setzt, wenn options.ini sie nicht nennt.</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Am schnellsten</translation>
    </message>
    <message>
        <source>For slow machines: every video option at its fastest.
The camera is left as it is.</source>
        <translation>Für langsame Rechner: jede Grafikoption auf ihrer schnellsten Stufe.
Die Kamera bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Best looking</source>
        <translation>Am schönsten</translation>
    </message>
    <message>
        <source>For fast machines: every video option at its best looking.
The camera is left as it is.</source>
        <translation>Für schnelle Rechner: jede Grafikoption auf ihrer schönsten Stufe.
Die Kamera bleibt, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>CatalogueCodecs</name>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>for which the list has no item</source>
        <translation>wofür die Liste keinen Eintrag hat</translation>
    </message>
    <message>
        <source>which is neither 1 (on) nor 0 (off)</source>
        <translation>was weder 1 (an) noch 0 (aus) ist</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>which is not a whole number</source>
        <translation>was keine ganze Zahl ist</translation>
    </message>
    <message>
        <source>beyond the slider&apos;s 0 to 100</source>
        <translation>außerhalb der 0 bis 100 des Schiebereglers</translation>
    </message>
    <message>
        <source>which is not one of the list&apos;s resolutions</source>
        <translation>was keine der Auflösungen der Liste ist</translation>
    </message>
    <message>
        <source>longer than the field shows</source>
        <translation>länger, als das Feld zeigt</translation>
    </message>
</context>
<context>
    <name>CatalogueValues</name>
    <message>
        <source>options.ini holds %1, %2; a save keeps it unless you change this option.</source>
        <translation>options.ini enthält %1, %2; Speichern behält das bei, solange Sie diese Option nicht ändern.</translation>
    </message>
</context>
<context>
    <name>ChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>What a save would change in options.ini:</source>
        <translation>Was Speichern in options.ini ändern würde:</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation>Änderung &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>The chosen option takes the value options.ini holds again.</source>
        <translation>Die gewählte Option erhält wieder den Wert aus options.ini.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>There is no options.ini yet: a save creates it with every option.</source>
        <translation>Es gibt noch keine options.ini: Speichern legt sie mit allen Optionen an.</translation>
    </message>
    <message>
        <source>No changes.</source>
        <translation>Keine Änderungen.</translation>
    </message>
    <message>
        <source>Undone: %1 back to %2.</source>
        <translation>Rückgängig gemacht: %1 wieder auf %2.</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <comment>option: in the file → shown</comment>
        <translation>%1: %2 → %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not available on this system.</source>
        <translation>%1 ist auf diesem System nicht verfügbar.</translation>
    </message>
    <message>
        <source>Cannot start %1: the folder %2 does not exist.</source>
        <translation>%1 kann nicht gestartet werden: Der Ordner %2 existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such file.</source>
        <translation>%1 kann nicht gestartet werden: Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>Wine is needed to start %1: install the package wine.</source>
        <translation>Zum Starten von %1 wird Wine gebraucht: Installieren Sie das Paket wine.</translation>
    </message>
    <message>
        <source>Cannot start %1: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be removed from %2: %3.</source>
        <translation>%1 kann nicht aus %2 entfernt werden: %3.</translation>
    </message>
    <message>
        <source>No effect on this Windows.</source>
        <translation>Unter diesem Windows ohne Wirkung.</translation>
    </message>
    <message>
        <source>Cannot start %1: there is no such file</source>
        <translation>%1 kann nicht gestartet werden: Diese Datei gibt es nicht</translation>
    </message>
</context>
<context>
    <name>ConfigurationPage</name>
    <message>
        <source>Gravenmoor folder :</source>
        <translation>Gravenmoor-Ordner:</translation>
    </message>
    <message>
        <source>Browse for the Gravenmoor folder</source>
        <translation>Gravenmoor-Ordner suchen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Installs...</source>
        <translation>Installationen...</translation>
    </message>
    <message>
        <source>Choose among the game&apos;s installs</source>
        <translation>Unter den Installationen des Spiels wählen</translation>
    </message>
    <message>
        <source>Set the correct folder of Gravenmoor.</source>
        <translation>Geben Sie den richtigen Gravenmoor-Ordner an.</translation>
    </message>
    <message>
        <source> Tools </source>
        <translation> Werkzeuge </translation>
    </message>
    <message>
        <source>Backup INI file</source>
        <translation>INI-Datei sichern</translation>
    </message>
    <message>
        <source> About </source>
        <translation> Über </translation>
    </message>
    <message>
        <source>This program is designed to work with 1.19 patch.</source>
        <translation>Dieses Programm ist für Patch 1.19 gemacht.</translation>
    </message>
    <message>
        <source>You can drop me a line at : </source>
        <translation>Schreiben Sie mir an: </translation>
    </message>
    <message>
        <source>Suggestions &amp; critiques are welcome!</source>
        <translation>Vorschläge und Kritik sind willkommen!</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
</context>
<context>
    <name>DefaultMarks</name>
    <message>
        <source>Differs from the game&apos;s default: %1</source>
        <translation>Weicht vom Standard des Spiels ab: %1</translation>
    </message>
    <message>
        <source>Differs from the game&apos;s default: %1.</source>
        <translation>Weicht vom Standard des Spiels ab: %1.</translation>
    </message>
    <message>
        <source>The game&apos;s default.</source>
        <translation>Standard des Spiels.</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>FindGameReport</name>
    <message>
        <source>registry.ini %1: no Install Path in [%2]</source>
        <translation>registry.ini %1: kein Install Path in [%2]</translation>
    </message>
    <message>
        <source>registry.ini %1: no such file</source>
        <translation>registry.ini %1: Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>Game folder: %1</source>
        <translation>Spielordner: %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>Prefix: %1</source>
        <translation>Präfix: %1</translation>
    </message>
    <message>
        <source>Also found: %1 (prefix %2)</source>
        <translation>Außerdem gefunden: %1 (Präfix %2)</translation>
    </message>
    <message>
        <source>no Install Path</source>
        <translation>kein Install Path</translation>
    </message>
    <message>
        <source> (no folder)</source>
        <translation> (kein Ordner)</translation>
    </message>
    <message>
        <source> (listed above)</source>
        <translation> (oben aufgeführt)</translation>
    </message>
    <message>
        <source>%1: no Install Path</source>
        <translation>%1: kein Install Path</translation>
    </message>
</context>
<context>
    <name>GameInstallChooser</name>
    <message>
        <source>Choose the game&apos;s folder</source>
        <translation>Spielordner wählen</translation>
    </message>
    <message>
        <source>The game is installed in more than one place. Choose the one to use:</source>
        <translation>Das Spiel ist an mehreren Orten installiert. Wählen Sie, welcher verwendet werden soll:</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Last changed</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>Game folder</source>
        <translation>Spielordner</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>column name, cell</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>GameSearch</name>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>%1 ignored: not an absolute path, as Wine needs</source>
        <translation>%1 übergangen: kein absoluter Pfad, wie Wine ihn braucht</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>looked at already</source>
        <translation>schon durchsucht</translation>
    </message>
    <message>
        <source>not a Wine prefix (no user.reg or system.reg)</source>
        <translation>kein Wine-Präfix (kein user.reg oder system.reg)</translation>
    </message>
    <message>
        <source>not a Wine prefix (no drive_c)</source>
        <translation>kein Wine-Präfix (kein drive_c)</translation>
    </message>
    <message>
        <source>skipped: larger than %1 MiB</source>
        <translation>übersprungen: größer als %1 MiB</translation>
    </message>
    <message>
        <source>no Install Path in [%1] of user.reg or system.reg</source>
        <translation>kein Install Path in [%1] von user.reg oder system.reg</translation>
    </message>
    <message>
        <source>Install Path &quot;%1&quot; in %2 is no Windows folder</source>
        <translation>Install Path „%1“ in %2 ist kein Windows-Ordner</translation>
    </message>
    <message>
        <source>Install Path %1 in %2 is %3: no such folder</source>
        <translation>Install Path %1 in %2 ist %3: Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>the game: Install Path %1 in %2 is %3</source>
        <translation>das Spiel: Install Path %1 in %2 ist %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>skipped: larger than 1 MiB</source>
        <translation>übersprungen: größer als 1 MiB</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>library %1 ignored: not an absolute path</source>
        <translation>Bibliothek %1 übergangen: kein absoluter Pfad</translation>
    </message>
    <message>
        <source>no custom_bottles_path</source>
        <translation>kein custom_bottles_path</translation>
    </message>
    <message>
        <source>no prefix of game:</source>
        <translation>kein prefix unter game:</translation>
    </message>
    <message>
        <source>no winePrefix</source>
        <translation>kein winePrefix</translation>
    </message>
    <message>
        <source>Windows: no Wine prefixes are looked through</source>
        <translation>Windows: Wine-Präfixe werden nicht durchsucht</translation>
    </message>
</context>
<context>
    <name>GameTrial</name>
    <message>
        <source>The game is already running with the settings you are trying. When it ends, GRVTuner asks whether to keep them.</source>
        <translation>Das Spiel läuft schon mit den Einstellungen, die Sie testen. Wenn es endet, fragt GRVTuner, ob Sie sie behalten wollen.</translation>
    </message>
    <message>
        <source>Gravenmoor is already running from this folder. Try the settings once it has ended.</source>
        <translation>Gravenmoor läuft bereits aus diesem Ordner. Testen Sie die Einstellungen, wenn es beendet ist.</translation>
    </message>
    <message>
        <source>Another GRVTuner is trying settings in this folder. Try yours once it has asked about them.</source>
        <translation>Ein anderes GRVTuner testet gerade Einstellungen in diesem Ordner. Testen Sie Ihre, wenn es danach gefragt hat.</translation>
    </message>
    <message>
        <source>The game has ended.</source>
        <translation>Das Spiel ist beendet.</translation>
    </message>
    <message>
        <source>The game is still running. Close GRVTuner anyway? Its next start asks whether to keep the settings you tried.</source>
        <translation>Das Spiel läuft noch. GRVTuner trotzdem schließen? Beim nächsten Start fragt es, ob Sie die getesteten Einstellungen behalten wollen.</translation>
    </message>
    <message>
        <source>You kept the settings you tried.</source>
        <translation>Sie haben die getesteten Einstellungen behalten.</translation>
    </message>
    <message>
        <source>Another program wrote options.ini just as the settings from before the try were being put back, so what it wrote was left in place. GRVTuner asks again when it next loads this folder.</source>
        <translation>Ein anderes Programm hat options.ini geschrieben, gerade als die Einstellungen von vor dem Test zurückgestellt wurden; was es schrieb, blieb daher stehen. GRVTuner fragt erneut, wenn es diesen Ordner das nächste Mal lädt.</translation>
    </message>
    <message>
        <source>options.ini is back as it was before the try.</source>
        <translation>options.ini ist wieder so wie vor dem Test.</translation>
    </message>
</context>
<context>
    <name>GraphicsPresets</name>
    <message>
        <source>Preset notes and changes</source>
        <translation>Notizen und Änderungen der Vorgabe</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Send your preset !</source>
        <translation>Vorgabe einsenden!</translation>
    </message>
    <message>
        <source>Details...</source>
        <translation>Details...</translation>
    </message>
    <message>
        <source>This preset cannot be read: %1.</source>
        <translation>Diese Vorgabe kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>This preset holds no options to load.</source>
        <translation>Diese Vorgabe enthält keine Optionen zum Laden.</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <comment>option: now → after Load</comment>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>Matches the current settings.</source>
        <translation>Entspricht den aktuellen Einstellungen.</translation>
    </message>
    <message>
        <source>Would change:</source>
        <translation>Würde ändern:</translation>
    </message>
    <message>
        <source>%1 loaded: 1 option changed.</source>
        <translation>%1 geladen: 1 Option geändert.</translation>
    </message>
    <message numerus="yes">
        <source>%1 loaded: %n options changed.</source>
        <translation>
            <numerusform>%1 geladen: %n Option geändert.</numerusform>
            <numerusform>%1 geladen: %n Optionen geändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset details</source>
        <translation>Details der Vorgabe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Preset details: %1</source>
        <translation>Details der Vorgabe: %1</translation>
    </message>
    <message>
        <source>%1 is a built-in preset: choose another name.</source>
        <translation>%1 ist eine eingebaute Vorgabe: Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is a folder: choose another name.</source>
        <translation>%1 ist ein Ordner: Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Replace the preset %1?</source>
        <translation>Die Vorgabe %1 ersetzen?</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The preset %1 is too large to send by e-mail; attach the file %2 instead.</source>
        <translation>Die Vorgabe %1 ist zu groß für eine E-Mail; hängen Sie stattdessen die Datei %2 an.</translation>
    </message>
    <message>
        <source>No mail program could be started to send the preset %1. Its file is %2: attach it to a mail to %3.</source>
        <translation>Es ließ sich kein E-Mail-Programm starten, um die Vorgabe %1 zu senden. Ihre Datei ist %2: Hängen Sie sie an eine E-Mail an %3 an.</translation>
    </message>
</context>
<context>
    <name>HotkeyCatalogue</name>
    <message>
        <source>Movement</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation>Interaktion</translation>
    </message>
    <message>
        <source>Combat</source>
        <translation>Kampf</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Camera control</source>
        <translation>Kamerasteuerung</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>Keymap shortcuts</source>
        <translation>Kürzel der Tastenbelegung</translation>
    </message>
    <message>
        <source>Bug corrections</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>Cheating</source>
        <translation>Schummeln</translation>
    </message>
</context>
<context>
    <name>HotkeyComposer</name>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
</context>
<context>
    <name>KeyboardPage</name>
    <message>
        <source>Choose the keymap file</source>
        <translation>Tastenbelegungsdatei wählen</translation>
    </message>
    <message>
        <source>Launch Keymap editor</source>
        <translation>Tastenbelegung bearbeiten</translation>
    </message>
    <message>
        <source>Arrows sensitivity : </source>
        <translation>Pfeiltasten-Empfindlichkeit:</translation>
    </message>
    <message>
        <source>this page</source>
        <translation>dieser Seite</translation>
    </message>
    <message>
        <source>Keymaps|*.kmp|All files|*.*</source>
        <translation>Tastenbelegungen|*.kmp|Alle Dateien|*.*</translation>
    </message>
</context>
<context>
    <name>KeymapWorkingCopy</name>
    <message>
        <source>No game folder is set. %1 GRVTuner --find-game lists the places looked at.</source>
        <translation>Es ist kein Spielordner festgelegt. %1 GRVTuner --find-game zeigt die durchsuchten Orte.</translation>
    </message>
    <message>
        <source>The game folder %1 does not exist (see Help to set the right one).</source>
        <translation>Der Spielordner %1 existiert nicht (die Hilfe sagt, wie man den richtigen festlegt).</translation>
    </message>
    <message>
        <source>The keymap %1 is already open in another window.</source>
        <translation>Die Tastenbelegung %1 ist schon in einem anderen Fenster geöffnet.</translation>
    </message>
    <message>
        <source>The keymap %1 cannot be read.</source>
        <translation>Die Tastenbelegung %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The game folder %1 cannot be written, so the keymap cannot be edited.</source>
        <translation>In den Spielordner %1 kann nicht geschrieben werden, daher lässt sich die Tastenbelegung nicht bearbeiten.</translation>
    </message>
    <message>
        <source>%1 cannot be written, so the keymap cannot be edited.</source>
        <translation>%1 kann nicht geschrieben werden, daher lässt sich die Tastenbelegung nicht bearbeiten.</translation>
    </message>
    <message>
        <source>The keymap %1 is not a file.</source>
        <translation>Die Tastenbelegung %1 ist keine Datei.</translation>
    </message>
    <message>
        <source>The keymap %1 does not exist.</source>
        <translation>Die Tastenbelegung %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 was changed outside the editor, so nothing was undone.</source>
        <translation>%1 wurde außerhalb des Editors geändert, daher wurde nichts rückgängig gemacht.</translation>
    </message>
    <message>
        <source>The working copy %1 is missing, so %2 was not changed.</source>
        <translation>Die Arbeitskopie %1 fehlt, daher wurde %2 nicht geändert.</translation>
    </message>
</context>
<context>
    <name>KilledSaves</name>
    <message>
        <source>While a save was interrupted, another program wrote %1. What it wrote could not be put back, since %1 was changed again afterwards: it is kept as %2.</source>
        <translation>Während ein Speichern unterbrochen war, hat ein anderes Programm %1 geschrieben. Was es schrieb, ließ sich nicht zurückstellen, weil %1 danach erneut geändert wurde: Es liegt jetzt als %2 vor.</translation>
    </message>
</context>
<context>
    <name>LoginRestart</name>
    <message>
        <source>the login manager is not running</source>
        <translation>der Anmeldedienst läuft nicht</translation>
    </message>
    <message>
        <source>the login manager did not answer</source>
        <translation>der Anmeldedienst hat nicht geantwortet</translation>
    </message>
    <message>
        <source>no reason was given</source>
        <translation>ein Grund wurde nicht genannt</translation>
    </message>
    <message>
        <source>the system bus is not available</source>
        <translation>der Systembus ist nicht verfügbar</translation>
    </message>
    <message>
        <source>The computer could not be restarted: %1. Restart it yourself: the game starts at the next login.</source>
        <translation>Der Computer konnte nicht neu gestartet werden: %1. Starten Sie ihn selbst neu: Das Spiel startet bei der nächsten Anmeldung.</translation>
    </message>
    <message>
        <source>this program cannot restart the computer</source>
        <translation>dieses Programm kann den Computer nicht neu starten</translation>
    </message>
    <message>
        <source>this user may not restart the computer (%1)</source>
        <translation>dieser Benutzer darf den Computer nicht neu starten (%1)</translation>
    </message>
    <message>
        <source>The next login was armed with %1, which is gone: nothing was started, and the autostart entry was removed.</source>
        <translation>Die nächste Anmeldung war mit %1 vorbereitet, das nicht mehr da ist: Nichts wurde gestartet, und der Autostart-Eintrag wurde entfernt.</translation>
    </message>
</context>
<context>
    <name>MiscPage</name>
    <message>
        <source>No misc options have not been implemented yet!</source>
        <translation>Sonstige Optionen gibt es noch keine!</translation>
    </message>
    <message>
        <source>if you have any suggestion, please drop me a line at</source>
        <translation>Vorschläge schreiben Sie mir bitte an</translation>
    </message>
</context>
<context>
    <name>OptionSearch</name>
    <message>
        <source>Find an option</source>
        <translation>Option suchen</translation>
    </message>
    <message>
        <source>Type part of an option&apos;s caption or help; Down goes to the matches, Escape clears. Ctrl+F comes here from anywhere in the window.</source>
        <translation>Tippen Sie einen Teil der Beschriftung oder Hilfe einer Option; Pfeil runter führt zu den Treffern, Escape leert das Feld. Strg+F führt von überall im Fenster hierher.</translation>
    </message>
    <message>
        <source>Find an option (Ctrl+F)</source>
        <translation>Option suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Options found</source>
        <translation>Gefundene Optionen</translation>
    </message>
    <message>
        <source>No option matches.</source>
        <translation>Keine Option passt.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>option, where it is</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>page: tab</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>OptionTabs</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Engine options</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Weiteres</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Sound cache</source>
        <translation>Sound-Cache</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Gespräche</translation>
    </message>
</context>
<context>
    <name>OptionsCatalogue</name>
    <message>
        <source>Rasterizer : </source>
        <translation>Rasterizer:</translation>
    </message>
    <message>
        <source>Resolution : </source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Depth : </source>
        <translation>Farbtiefe:</translation>
    </message>
    <message>
        <source>Mip-mapping level :</source>
        <translation>Mipmap-Stufe:</translation>
    </message>
    <message>
        <source>Use 16 bit textures (recommended)</source>
        <translation>16-Bit-Texturen verwenden (empfohlen)</translation>
    </message>
    <message>
        <source>Use compressed textures (for S3 cards)</source>
        <translation>Komprimierte Texturen (für S3-Karten)</translation>
    </message>
    <message>
        <source>High-res sky (slows down game)</source>
        <translation>HD-Himmel (langsamer)</translation>
    </message>
    <message>
        <source>Object clipping distance (middle) :</source>
        <translation>Sichtweite für Objekte (Mitte):</translation>
    </message>
    <message>
        <source>Terrain clipping distance (far) :</source>
        <translation>Sichtweite für Gelände (fern):</translation>
    </message>
    <message>
        <source>Dungeon clipping distance :</source>
        <translation>Sichtweite in Dungeons:</translation>
    </message>
    <message>
        <source>Particle flames</source>
        <translation>Partikelflammen</translation>
    </message>
    <message>
        <source>Poof particles optimization level : </source>
        <translation>Optimierungsstufe der Poof-Partikel:</translation>
    </message>
    <message>
        <source>Object size :</source>
        <translation>Objektgröße:</translation>
    </message>
    <message>
        <source>Distance :</source>
        <translation>Entfernung:</translation>
    </message>
    <message>
        <source>Light quality : </source>
        <translation>Lichtqualität:</translation>
    </message>
    <message>
        <source>Maximum number of lights :</source>
        <translation>Höchstzahl an Lichtquellen:</translation>
    </message>
    <message>
        <source>Skip frames before update :</source>
        <translation>Frames bis zur Neuberechnung:</translation>
    </message>
    <message>
        <source>Light movement before update :</source>
        <translation>Lichtbewegung bis zur Neuberechnung:</translation>
    </message>
    <message>
        <source>Allow flickering lights</source>
        <translation>Flackernde Lichter zulassen</translation>
    </message>
    <message>
        <source>Max distance flickering effect :</source>
        <translation>Max. Entfernung für Flackern:</translation>
    </message>
    <message>
        <source>Water shading</source>
        <translation>Wasserschattierung</translation>
    </message>
    <message>
        <source>Trees shadows</source>
        <translation>Schatten von Bäumen</translation>
    </message>
    <message>
        <source>Unused surfaces stay in memory for </source>
        <translation>Unbenutzte Oberflächen bleiben im Speicher für </translation>
    </message>
    <message>
        <source>Surfaces pool size : </source>
        <translation>Größe des Oberflächen-Pools:</translation>
    </message>
    <message>
        <source>Unused meshes stay in memory for </source>
        <translation>Unbenutzte Meshes bleiben im Speicher für </translation>
    </message>
    <message>
        <source>Max amount of meshes per frame : </source>
        <translation>Max. Anzahl Meshes pro Frame:</translation>
    </message>
    <message>
        <source>Max amount of meshes read from HD per frame : </source>
        <translation>Max. Meshes pro Frame von der Festplatte:</translation>
    </message>
    <message>
        <source>Meshes cache size (bytes) : </source>
        <translation>Größe des Mesh-Caches (Bytes):</translation>
    </message>
    <message>
        <source>Windows view range : </source>
        <translation>Sichtweite durch Fenster:</translation>
    </message>
    <message>
        <source>Camera focal length : </source>
        <translation>Brennweite der Kamera:</translation>
    </message>
    <message>
        <source>Camera distance from Avatar : </source>
        <translation>Kameraabstand zum Avatar:</translation>
    </message>
    <message>
        <source>Speaker configuration : </source>
        <translation>Lautsprecher-Konfiguration:</translation>
    </message>
    <message>
        <source>Angle of stereo speakers : </source>
        <translation>Winkel der Stereolautsprecher:</translation>
    </message>
    <message>
        <source>Frames before sound update : </source>
        <translation>Frames bis zur Klang-Neuberechnung:</translation>
    </message>
    <message>
        <source>Sounds fall rate : </source>
        <translation>Abklingrate der Klänge:</translation>
    </message>
    <message>
        <source>Milliseconds per frame read from CD : </source>
        <translation>Millisekunden pro Frame von CD:</translation>
    </message>
    <message>
        <source>EAX enabled (not recommended)</source>
        <translation>EAX aktiviert (nicht empfohlen)</translation>
    </message>
    <message>
        <source>Master volume : </source>
        <translation>Gesamtlautstärke:</translation>
    </message>
    <message>
        <source>Music volume : </source>
        <translation>Musiklautstärke:</translation>
    </message>
    <message>
        <source>Speech volume : </source>
        <translation>Sprachlautstärke:</translation>
    </message>
    <message>
        <source>Cache enabled</source>
        <translation>Cache aktiviert</translation>
    </message>
    <message>
        <source>Use pre-allocated blocks for cache</source>
        <translation>Vorab reservierte Blöcke für den Cache</translation>
    </message>
    <message>
        <source>Cache size (bytes) : </source>
        <translation>Cache-Größe (Bytes):</translation>
    </message>
    <message>
        <source>Cached sound expires after : </source>
        <translation>Zwischengespeicherter Klang verfällt nach:</translation>
    </message>
    <message>
        <source>Audio speech</source>
        <translation>Gesprochene Dialoge</translation>
    </message>
    <message>
        <source>On-screen text</source>
        <translation>Text auf dem Bildschirm</translation>
    </message>
    <message>
        <source>Avatar echoes responses</source>
        <translation>Avatar spricht Antworten mit</translation>
    </message>
    <message>
        <source>Keymap file :</source>
        <translation>Tastenbelegungsdatei:</translation>
    </message>
    <message>
        <source>Quick spell targeting</source>
        <translation>Schnelle Zauberzielwahl</translation>
    </message>
    <message>
        <source>Disable Windows keys (Alt-Tab, Ctrl-Esc)</source>
        <translation>Windows-Tasten sperren (Alt-Tab, Strg-Esc)</translation>
    </message>
    <message>
        <source>frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <source>world units</source>
        <translation>Welteinheiten</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>DirectX 7 (recommended)</source>
        <translation>DirectX 7 (empfohlen)</translation>
    </message>
    <message>
        <source>Glide (for 3dfx cards)</source>
        <translation>Glide (für 3dfx-Karten)</translation>
    </message>
    <message>
        <source>DirectX 6</source>
        <translation>DirectX 6</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Highest detail level</source>
        <translation>Höchste Detailstufe</translation>
    </message>
    <message>
        <source>Medium detal level</source>
        <translation>Mittlere Detailstufe</translation>
    </message>
    <message>
        <source>Low detail level</source>
        <translation>Niedrige Detailstufe</translation>
    </message>
    <message>
        <source>0 - none, best quality</source>
        <translation>0 - keine, beste Qualität</translation>
    </message>
    <message>
        <source>1 - non-critical calculated but transformed</source>
        <translation>1 - Unwichtiges berechnet, aber transformiert</translation>
    </message>
    <message>
        <source>2 - non-critical not calculated nor transformed</source>
        <translation>2 - Unwichtiges weder berechnet noch transformiert</translation>
    </message>
    <message>
        <source>3 - non-critical cease incepting children</source>
        <translation>3 - Unwichtiges erzeugt keine Kinder mehr</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Dürftig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Höchste</translation>
    </message>
    <message>
        <source>1 - Headphones</source>
        <translation>1 - Kopfhörer</translation>
    </message>
    <message>
        <source>2 - Mono</source>
        <translation>2 - Mono</translation>
    </message>
    <message>
        <source>3 - Quad</source>
        <translation>3 - Quadro</translation>
    </message>
    <message>
        <source>4 - Stereo</source>
        <translation>4 - Stereo</translation>
    </message>
    <message>
        <source>5 - Surround (slows down a lot)</source>
        <translation>5 - Surround (bremst stark)</translation>
    </message>
    <message>
        <source> Renderer </source>
        <translation> Darstellung </translation>
    </message>
    <message>
        <source> Textures </source>
        <translation> Texturen </translation>
    </message>
    <message>
        <source> Clipping planes </source>
        <translation> Sichtweiten </translation>
    </message>
    <message>
        <source> Poof </source>
        <translation> Poof </translation>
    </message>
    <message>
        <source> Culling </source>
        <translation> Culling </translation>
    </message>
    <message>
        <source> Surfaces cache (D3D dead pool) </source>
        <translation> Oberflächen-Cache (D3D Dead Pool) </translation>
    </message>
    <message>
        <source> Mesh cache </source>
        <translation> Mesh-Cache </translation>
    </message>
    <message>
        <source> Camera options </source>
        <translation> Kameraoptionen </translation>
    </message>
    <message>
        <source> Other options </source>
        <translation> Weitere Optionen </translation>
    </message>
    <message>
        <source>Chooses the graphics interface the game draws its scenes with. Pick the one your card supports best: another may be slower or leave the game without a picture.</source>
        <translation>Wählt die Grafikschnittstelle, mit der das Spiel seine Szenen zeichnet. Nehmen Sie die, die Ihre Karte am besten unterstützt: Eine andere kann langsamer sein oder das Spiel ohne Bild lassen.</translation>
    </message>
    <message>
        <source>The size of the game&apos;s screen in pixels. A larger screen is sharper but every frame takes longer to draw and needs more video memory.</source>
        <translation>Die Größe des Spielbilds in Pixeln. Ein größeres Bild ist schärfer, aber jedes Frame braucht länger und mehr Grafikspeicher.</translation>
    </message>
    <message>
        <source>The bits of colour per pixel. 32 shades colours more smoothly at a cost in speed and video memory; 16 is faster.</source>
        <translation>Die Farbbits pro Pixel. 32 gibt weichere Farbverläufe und kostet Geschwindigkeit und Grafikspeicher; 16 ist schneller.</translation>
    </message>
    <message>
        <source>How textures far from the camera are replaced by smaller copies of themselves. A higher detail level keeps distant surfaces sharp but costs speed; Off is fastest but distant textures shimmer.</source>
        <translation>Wie Texturen fern der Kamera durch kleinere Kopien ihrer selbst ersetzt werden. Eine höhere Detailstufe hält ferne Flächen scharf, kostet aber Geschwindigkeit; Aus ist am schnellsten, doch ferne Texturen flimmern.</translation>
    </message>
    <message>
        <source>Keeps textures in 16-bit colour, which halves their memory and speeds up drawing. Turning it off gives richer texture colours where the rasterizer allows it.</source>
        <translation>Hält Texturen in 16-Bit-Farbe, was ihren Speicher halbiert und das Zeichnen beschleunigt. Ausgeschaltet gibt es sattere Texturfarben, wo der Rasterizer es erlaubt.</translation>
    </message>
    <message>
        <source>Keeps textures compressed, the form some older cards draw directly, so more of them fit in video memory. Other cards may draw them wrongly, and some rasterizers cannot use it.</source>
        <translation>Hält Texturen komprimiert, in der Form, die manche ältere Karten direkt zeichnen, sodass mehr davon in den Grafikspeicher passen. Andere Karten zeichnen sie womöglich falsch, und manche Rasterizer können es nicht nutzen.</translation>
    </message>
    <message>
        <source>Draws the sky from a high-resolution texture. It looks finer but slows the game down, most on cards with little video memory.</source>
        <translation>Zeichnet den Himmel aus einer hochauflösenden Textur. Das sieht feiner aus, bremst aber das Spiel, am meisten auf Karten mit wenig Grafikspeicher.</translation>
    </message>
    <message>
        <source>How far away objects are still drawn. A larger distance shows more of the world at once but slows every frame; a smaller one makes objects pop up closer to you.</source>
        <translation>Bis zu welcher Entfernung Objekte noch gezeichnet werden. Eine größere Entfernung zeigt mehr von der Welt auf einmal, bremst aber jedes Frame; eine kleinere lässt Objekte näher bei Ihnen auftauchen.</translation>
    </message>
    <message>
        <source>How far away the terrain is still drawn. Raising it shows more landscape at a cost in speed; lowering it is faster and brings the horizon closer.</source>
        <translation>Bis zu welcher Entfernung das Gelände noch gezeichnet wird. Höher zeigt mehr Landschaft und kostet Geschwindigkeit; niedriger ist schneller und rückt den Horizont näher.</translation>
    </message>
    <message>
        <source>How far the game draws inside dungeons and buildings. A larger distance shows long halls whole but costs speed; a smaller one hides their far end.</source>
        <translation>Wie weit das Spiel in Dungeons und Gebäuden zeichnet. Eine größere Entfernung zeigt lange Hallen ganz, kostet aber Geschwindigkeit; eine kleinere verbirgt ihr fernes Ende.</translation>
    </message>
    <message>
        <source>Draws fire as particles instead of flat pictures. Flames look livelier, but every fire in view costs drawing time.</source>
        <translation>Zeichnet Feuer aus Partikeln statt aus flachen Bildern. Flammen wirken lebendiger, aber jedes sichtbare Feuer kostet Zeichenzeit.</translation>
    </message>
    <message>
        <source>How much work the game saves on particle effects (poofs) such as smoke and sparks. A higher level skips more of the less important particles: faster, but the effects look sparser.</source>
        <translation>Wie viel Arbeit das Spiel bei Partikeleffekten (Poofs) wie Rauch und Funken spart. Eine höhere Stufe lässt mehr der weniger wichtigen Partikel aus: schneller, aber die Effekte wirken spärlicher.</translation>
    </message>
    <message>
        <source>Objects smaller than this are left out once they are far enough away. A larger size leaves out more, which is faster but empties the distance; a smaller one keeps detail at a cost in speed.</source>
        <translation>Objekte, die kleiner sind, werden weggelassen, sobald sie weit genug entfernt sind. Eine größere Angabe lässt mehr weg, was schneller ist, aber die Ferne leert; eine kleinere behält Details und kostet Geschwindigkeit.</translation>
    </message>
    <message>
        <source>The distance from which small objects are left out. A larger distance keeps them in view longer but costs speed; a smaller one drops them sooner.</source>
        <translation>Die Entfernung, ab der kleine Objekte weggelassen werden. Eine größere Entfernung hält sie länger im Blick, kostet aber Geschwindigkeit; eine kleinere lässt sie früher fallen.</translation>
    </message>
    <message>
        <source>How carefully the light on surfaces is worked out. Higher quality gives softer, truer lighting and costs speed; Poor is the fastest.</source>
        <translation>Wie sorgfältig das Licht auf Flächen berechnet wird. Höhere Qualität gibt weicheres, echteres Licht und kostet Geschwindigkeit; Dürftig ist am schnellsten.</translation>
    </message>
    <message>
        <source>The most light sources that shine at the same time. More lights make busy scenes truer but slower; fewer leave some torches and spells dark.</source>
        <translation>Die meisten Lichtquellen, die zugleich leuchten. Mehr Lichter machen volle Szenen echter, aber langsamer; weniger lassen manche Fackeln und Zauber dunkel.</translation>
    </message>
    <message>
        <source>How many frames pass before the lighting is worked out again. More frames save time but light lags behind what moves; fewer keep it exact at a cost in speed.</source>
        <translation>Wie viele Frames vergehen, bevor die Beleuchtung neu berechnet wird. Mehr Frames sparen Zeit, aber das Licht hinkt dem Bewegten nach; weniger halten es genau und kosten Geschwindigkeit.</translation>
    </message>
    <message>
        <source>How far a light must move before the lighting is worked out again. A larger distance saves time but lights jump; a smaller one lets them glide at a cost in speed.</source>
        <translation>Wie weit sich ein Licht bewegen muss, bevor die Beleuchtung neu berechnet wird. Eine größere Strecke spart Zeit, aber Lichter springen; eine kleinere lässt sie gleiten und kostet Geschwindigkeit.</translation>
    </message>
    <message>
        <source>Lets torches and fires flicker. It looks livelier, but every flickering light costs a little time in each frame.</source>
        <translation>Lässt Fackeln und Feuer flackern. Das wirkt lebendiger, aber jedes flackernde Licht kostet in jedem Frame etwas Zeit.</translation>
    </message>
    <message>
        <source>How far away lights still flicker. A larger distance keeps distant fires alive at a cost in speed; a smaller one holds them steady sooner.</source>
        <translation>Bis zu welcher Entfernung Lichter noch flackern. Eine größere Entfernung hält ferne Feuer lebendig und kostet Geschwindigkeit; eine kleinere lässt sie früher ruhig brennen.</translation>
    </message>
    <message>
        <source>Shades water with moving light. Water looks finer but costs speed wherever much of it is in view.</source>
        <translation>Schattiert Wasser mit bewegtem Licht. Wasser sieht feiner aus, kostet aber Geschwindigkeit, wo viel davon zu sehen ist.</translation>
    </message>
    <message>
        <source>Lets trees cast shadows on the ground. It looks more natural but slows down scenes with many trees.</source>
        <translation>Lässt Bäume Schatten auf den Boden werfen. Das wirkt natürlicher, bremst aber Szenen mit vielen Bäumen.</translation>
    </message>
    <message>
        <source>How many frames an unused drawing surface stays in video memory before it is freed. Longer spares the time to make it again when you look back, but holds more memory.</source>
        <translation>Wie viele Frames eine unbenutzte Zeichenfläche im Grafikspeicher bleibt, bevor sie freigegeben wird. Länger spart die Zeit, sie neu anzulegen, wenn Sie zurückblicken, belegt aber mehr Speicher.</translation>
    </message>
    <message>
        <source>How many unused surfaces the pool keeps at most. A larger pool saves time when a scene comes back but takes more video memory; a smaller one frees memory sooner.</source>
        <translation>Wie viele unbenutzte Flächen der Pool höchstens behält. Ein größerer Pool spart Zeit, wenn eine Szene wiederkehrt, belegt aber mehr Grafikspeicher; ein kleinerer gibt Speicher früher frei.</translation>
    </message>
    <message>
        <source>How many frames an unused model stays in memory before it is dropped. Longer means fewer reloads when you turn round, at a cost in memory.</source>
        <translation>Wie viele Frames ein unbenutztes Modell im Speicher bleibt, bevor es verworfen wird. Länger heißt weniger Nachladen, wenn Sie sich umdrehen, kostet aber Speicher.</translation>
    </message>
    <message>
        <source>The most copies of one model drawn in a frame. More copies show crowded scenes whole but cost speed; fewer leave some out.</source>
        <translation>Die meisten Kopien eines Modells, die in einem Frame gezeichnet werden. Mehr Kopien zeigen volle Szenen ganz, kosten aber Geschwindigkeit; weniger lassen einige weg.</translation>
    </message>
    <message>
        <source>The most models read from the hard disk in one frame. More brings new scenery in sooner but can make the game stutter; fewer keeps it smooth while models appear later.</source>
        <translation>Die meisten Modelle, die in einem Frame von der Festplatte gelesen werden. Mehr bringt neue Umgebung früher ins Bild, kann das Spiel aber ruckeln lassen; weniger hält es flüssig, während Modelle später erscheinen.</translation>
    </message>
    <message>
        <source>The memory kept for models, in bytes. A larger cache reads the hard disk less often but takes memory from the rest of the system.</source>
        <translation>Der für Modelle vorgehaltene Speicher, in Bytes. Ein größerer Cache liest seltener von der Festplatte, nimmt aber dem übrigen System Speicher weg.</translation>
    </message>
    <message>
        <source>How far you see through windows and doorways into the rooms beyond. A longer range shows more but costs speed.</source>
        <translation>Wie weit Sie durch Fenster und Türen in die Räume dahinter sehen. Eine größere Weite zeigt mehr, kostet aber Geschwindigkeit.</translation>
    </message>
    <message>
        <source>The camera&apos;s focal length: a larger value narrows the view, a smaller one widens it. A wider view shows more of the world and so costs speed.</source>
        <translation>Die Brennweite der Kamera: Ein größerer Wert verengt den Blick, ein kleinerer weitet ihn. Ein weiterer Blick zeigt mehr von der Welt und kostet darum Geschwindigkeit.</translation>
    </message>
    <message>
        <source>How far behind your Avatar the camera stays. Farther shows more around you at a cost in speed; nearer gives a closer view.</source>
        <translation>Wie weit hinter Ihrem Avatar die Kamera bleibt. Weiter weg zeigt mehr von der Umgebung und kostet Geschwindigkeit; näher gibt einen engeren Blick.</translation>
    </message>
    <message>
        <source>The speakers or headphones the sound is mixed for. Choose what you have: surround sound suits surround speakers but slows the game down a lot.</source>
        <translation>Die Lautsprecher oder Kopfhörer, für die der Klang gemischt wird. Wählen Sie, was Sie haben: Surround passt zu Surround-Lautsprechern, bremst das Spiel aber stark.</translation>
    </message>
    <message>
        <source>The angle between your stereo speakers, in degrees, by which sounds are placed. Match it to where your speakers stand: a wider angle spreads sounds further apart.</source>
        <translation>Der Winkel zwischen Ihren Stereolautsprechern in Grad, nach dem Klänge platziert werden. Passen Sie ihn an die Stellung Ihrer Lautsprecher an: Ein größerer Winkel rückt Klänge weiter auseinander.</translation>
    </message>
    <message>
        <source>How many frames pass before the places of sounds are updated. More frames save time but sounds lag behind what moves; fewer keep them exact.</source>
        <translation>Wie viele Frames vergehen, bevor die Positionen der Klänge aktualisiert werden. Mehr Frames sparen Zeit, aber Klänge hinken dem Bewegten nach; weniger halten sie genau.</translation>
    </message>
    <message>
        <source>How quickly sounds grow quieter with distance. A larger value lets you hear things from farther away, so more sounds play at once and cost time.</source>
        <translation>Wie schnell Klänge mit der Entfernung leiser werden. Ein größerer Wert lässt Sie Dinge von weiter her hören, sodass mehr Klänge zugleich spielen und Zeit kosten.</translation>
    </message>
    <message>
        <source>How much sound, in milliseconds, is read from the CD in each frame. More keeps music and speech from breaking up but can make the game stutter; less keeps frames smooth.</source>
        <translation>Wie viel Klang, in Millisekunden, in jedem Frame von der CD gelesen wird. Mehr verhindert, dass Musik und Sprache abreißen, kann das Spiel aber ruckeln lassen; weniger hält die Frames flüssig.</translation>
    </message>
    <message>
        <source>Adds the sound card&apos;s room effects, such as echoes in caves, where the card has them. It costs speed and can garble sound, so it is best left off.</source>
        <translation>Fügt die Raumeffekte der Soundkarte hinzu, etwa Echos in Höhlen, wo die Karte sie hat. Das kostet Geschwindigkeit und kann den Klang verzerren; lassen Sie es besser aus.</translation>
    </message>
    <message>
        <source>The volume of all the game&apos;s sound; music and speech are mixed under it. Raising it makes everything louder, and Off silences the game.</source>
        <translation>Die Lautstärke aller Klänge des Spiels; Musik und Sprache werden darunter gemischt. Höher macht alles lauter, und Aus lässt das Spiel verstummen.</translation>
    </message>
    <message>
        <source>The volume of the music, under the master volume. Lower it to hear speech and effects better; Off silences the music.</source>
        <translation>Die Lautstärke der Musik, unter der Gesamtlautstärke. Senken Sie sie, um Sprache und Effekte besser zu hören; Aus lässt die Musik verstummen.</translation>
    </message>
    <message>
        <source>The volume of spoken dialogue, under the master volume. Raise it when voices are lost under the music; Off silences speech.</source>
        <translation>Die Lautstärke gesprochener Dialoge, unter der Gesamtlautstärke. Erhöhen Sie sie, wenn Stimmen in der Musik untergehen; Aus lässt die Sprache verstummen.</translation>
    </message>
    <message>
        <source>Keeps sounds in memory after they have played, so they need not be read again. Sounds start sooner, at the cost of the memory the cache takes.</source>
        <translation>Behält Klänge nach dem Abspielen im Speicher, sodass sie nicht neu gelesen werden müssen. Klänge setzen früher ein, auf Kosten des Speichers, den der Cache belegt.</translation>
    </message>
    <message>
        <source>Sets the cache&apos;s memory aside in blocks when the game starts. Caching is quicker and memory stays in one piece, but the memory is taken even while unused.</source>
        <translation>Reserviert den Speicher des Caches beim Spielstart in Blöcken. Das Zwischenspeichern geht schneller und der Speicher bleibt an einem Stück, ist aber auch dann belegt, wenn er ungenutzt ist.</translation>
    </message>
    <message>
        <source>The memory kept for cached sounds, in bytes. A larger cache reads sounds less often but takes memory from the rest of the game.</source>
        <translation>Der für zwischengespeicherte Klänge vorgehaltene Speicher, in Bytes. Ein größerer Cache liest Klänge seltener, nimmt aber dem übrigen Spiel Speicher weg.</translation>
    </message>
    <message>
        <source>How long an unused sound stays in the cache, in milliseconds. Longer means fewer reloads of sounds heard again, at a cost in memory.</source>
        <translation>Wie lange ein unbenutzter Klang im Cache bleibt, in Millisekunden. Länger heißt weniger Nachladen wiederkehrender Klänge, kostet aber Speicher.</translation>
    </message>
    <message>
        <source>Plays the voices of conversations. Turn it off to read conversations in silence, with on-screen text.</source>
        <translation>Spielt die Stimmen der Gespräche ab. Schalten Sie es aus, um Gespräche still als Text auf dem Bildschirm zu lesen.</translation>
    </message>
    <message>
        <source>Shows what is said in conversations as text on the screen. Turn it off to only hear the voices.</source>
        <translation>Zeigt das in Gesprächen Gesagte als Text auf dem Bildschirm. Schalten Sie es aus, um nur die Stimmen zu hören.</translation>
    </message>
    <message>
        <source>Lets your Avatar speak the replies you choose in conversations. Turning it off skips them, so conversations go faster.</source>
        <translation>Lässt Ihren Avatar die Antworten aussprechen, die Sie in Gesprächen wählen. Ausgeschaltet entfallen sie, und Gespräche gehen schneller.</translation>
    </message>
    <message>
        <source>The keymap file in the game folder from which the game takes its key bindings. Another file changes which key does what; the keymap editor edits default.kmp.</source>
        <translation>Die Tastenbelegungsdatei im Spielordner, aus der das Spiel seine Tastenbelegung nimmt. Eine andere Datei ändert, welche Taste was tut; der Tastenbelegungs-Editor bearbeitet default.kmp.</translation>
    </message>
    <message>
        <source>Casts a spell that needs a target on whatever is under the cursor, without asking for the target first. Quicker in a fight, but a stray cursor picks the wrong target.</source>
        <translation>Wirkt einen Zauber, der ein Ziel braucht, auf das, was unter dem Mauszeiger liegt, ohne erst nach dem Ziel zu fragen. Schneller im Kampf, doch ein verirrter Zeiger trifft das falsche Ziel.</translation>
    </message>
    <message>
        <source>Keeps the Windows keys, Alt-Tab and Ctrl-Esc from taking you out of the game by accident. Turn it off to switch to other programs while you play.</source>
        <translation>Verhindert, dass die Windows-Tasten, Alt-Tab und Strg-Esc Sie versehentlich aus dem Spiel holen. Schalten Sie es aus, um beim Spielen zu anderen Programmen zu wechseln.</translation>
    </message>
</context>
<context>
    <name>OptionsDocument</name>
    <message>
        <source>%1 has not been loaded: saving now would replace its options with the ones shown, which are not its own. Choose its folder again with the button beside the folder field, or type it and leave the field, to load it first.</source>
        <translation>%1 wurde nicht geladen: Speichern würde jetzt seine Optionen durch die angezeigten ersetzen, die nicht seine eigenen sind. Wählen Sie seinen Ordner erneut mit der Schaltfläche neben dem Ordnerfeld, oder tippen Sie ihn ein und verlassen Sie das Feld, um ihn zuerst zu laden.</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>: the file is written in the Windows Western character set</source>
        <translation type="vanished">: Die Datei wird im westeuropäischen Windows-Zeichensatz geschrieben</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; holds characters that options.ini cannot store%2. Nothing was saved.</source>
        <translation type="vanished">Das Feld „%1“ enthält Zeichen, die options.ini nicht speichern kann%2. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>While a save was interrupted, another program wrote options.ini. What it wrote could not be put back, since options.ini was changed again afterwards: it is kept as %1.</source>
        <translation type="vanished">Während ein Speichern unterbrochen war, hat ein anderes Programm options.ini geschrieben. Was es schrieb, ließ sich nicht zurückstellen, weil options.ini danach erneut geändert wurde: Es liegt jetzt als %1 vor.</translation>
    </message>
    <message>
        <source>While a save was interrupted, another program wrote %1. What it wrote could not be put back, since %1 was changed again afterwards: it is kept as %2.</source>
        <translation type="vanished">Während ein Speichern unterbrochen war, hat ein anderes Programm %1 geschrieben. Was es schrieb, ließ sich nicht zurückstellen, weil %1 danach erneut geändert wurde: Es liegt jetzt als %2 vor.</translation>
    </message>
    <message>
        <source>options.ini holds %1, %2; a save keeps it unless you change this option.</source>
        <translation type="vanished">options.ini enthält %1, %2; Speichern behält das bei, solange Sie diese Option nicht ändern.</translation>
    </message>
    <message>
        <source>for which the list has no item</source>
        <translation type="vanished">wofür die Liste keinen Eintrag hat</translation>
    </message>
    <message>
        <source>which is neither 1 (on) nor 0 (off)</source>
        <translation type="vanished">was weder 1 (an) noch 0 (aus) ist</translation>
    </message>
    <message>
        <source>which is not a whole number</source>
        <translation type="vanished">was keine ganze Zahl ist</translation>
    </message>
    <message>
        <source>beyond the slider&apos;s 0 to 100</source>
        <translation type="vanished">außerhalb der 0 bis 100 des Schiebereglers</translation>
    </message>
    <message>
        <source>which is not one of the list&apos;s resolutions</source>
        <translation type="vanished">was keine der Auflösungen der Liste ist</translation>
    </message>
    <message>
        <source>longer than the field shows</source>
        <translation type="vanished">länger, als das Feld zeigt</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation type="vanished">Auf Vorgaben zurücksetzen</translation>
    </message>
    <message>
        <source>The options of %1 take the game&apos;s defaults; nothing is written until Save and exit.</source>
        <translation type="vanished">Die Optionen %1 erhalten die Standardwerte des Spiels; geschrieben wird erst mit „Speichern“.</translation>
    </message>
    <message>
        <source>
Game default: </source>
        <translation type="vanished">
Vorgabe des Spiels: </translation>
    </message>
    <message>
        <source>this page</source>
        <translation type="vanished">dieser Seite</translation>
    </message>
    <message>
        <source>this tab</source>
        <translation type="vanished">dieses Reiters</translation>
    </message>
    <message>
        <source>%1, started by %2</source>
        <translation type="vanished">%1, gestartet von %2</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; holds characters that options.ini cannot store. Nothing was saved.</source>
        <translation>Das Feld „%1“ enthält Zeichen, die options.ini nicht speichern kann. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; holds characters that options.ini cannot store: the file is written in the Windows Western character set. Nothing was saved.</source>
        <translation>Das Feld „%1“ enthält Zeichen, die options.ini nicht speichern kann: Die Datei ist im westeuropäischen Windows-Zeichensatz geschrieben. Es wurde nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>sie ist keine Textdatei</translation>
    </message>
    <message>
        <source> (mine)</source>
        <translation type="vanished"> (eigene)</translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <source> (mine)</source>
        <translation> (eigene)</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the version and licence and exits.</source>
        <translation>Zeigt Version und Lizenz und beendet sich.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Shows where the game was looked for and found, and exits.</source>
        <translation>Zeigt, wo das Spiel gesucht und gefunden wurde, und beendet sich.</translation>
    </message>
    <message>
        <source>Edits the options of the game Gravenmoor and tunes the system for it.</source>
        <translation>Bearbeitet die Optionen des Spiels Gravenmoor und stimmt das System darauf ab.</translation>
    </message>
    <message>
        <source>Edits the key bindings of the game Gravenmoor.</source>
        <translation>Bearbeitet die Tastenbelegung des Spiels Gravenmoor.</translation>
    </message>
    <message>
        <source>Starts the game Gravenmoor in place of the desktop shell after a restart.</source>
        <translation>Startet das Spiel Gravenmoor nach einem Neustart anstelle der Desktop-Shell.</translation>
    </message>
    <message>
        <source>No display: start it from a desktop session (DISPLAY or WAYLAND_DISPLAY is not set).
</source>
        <translation type="vanished">Keine Anzeige: Starten Sie es aus einer Desktop-Sitzung (DISPLAY oder WAYLAND_DISPLAY ist nicht gesetzt).
</translation>
    </message>
</context>
<context>
    <name>ResetToDefaults</name>
    <message>
        <source>Reset to defaults: every option here has the game&apos;s default already.</source>
        <translation>Auf Standard zurückgesetzt: Jede Option hier hat schon den Standard des Spiels.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>an option to its value</comment>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>1 more option</source>
        <translation>1 weitere Option</translation>
    </message>
    <message numerus="yes">
        <source>%n more options</source>
        <translation>
            <numerusform>%n weitere Option</numerusform>
            <numerusform>%n weitere Optionen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the list&apos;s last item after the others</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Reset to defaults: %1.</source>
        <translation>Auf Standard zurückgesetzt: %1.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>The options of %1 take the game&apos;s defaults; nothing is written until Save and exit.</source>
        <translation>Die Optionen %1 erhalten die Standardwerte des Spiels; geschrieben wird erst mit „Speichern“.</translation>
    </message>
</context>
<context>
    <name>SoundConfigurationPage</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>this page</source>
        <translation>dieser Seite</translation>
    </message>
</context>
<context>
    <name>SystemTuningPage</name>
    <message>
        <source>Hard disk</source>
        <translation>Festplatte</translation>
    </message>
    <message>
        <source>Autorun programs</source>
        <translation>Autostart-Programme</translation>
    </message>
    <message>
        <source>Autorun services</source>
        <translation>Autostart-Dienste</translation>
    </message>
    <message>
        <source>Virtual memory</source>
        <translation>Virtueller Speicher</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>Scan and defrag your HD regularly : </source>
        <translation>Prüfen und defragmentieren Sie die Festplatte regelmäßig:</translation>
    </message>
    <message>
        <source>Launch Scandisk</source>
        <translation>Scandisk starten</translation>
    </message>
    <message>
        <source>Launch Defrag</source>
        <translation>Defrag starten</translation>
    </message>
    <message>
        <source> HD Cache </source>
        <translation> Festplatten-Cache </translation>
    </message>
    <message>
        <source>Decrease values to gain memory, increase to gain HD performance.</source>
        <translation>Kleinere Werte sparen Speicher, größere machen die Festplatte schneller.</translation>
    </message>
    <message>
        <source>These changes will need a restart to take effect.</source>
        <translation>Diese Änderungen wirken erst nach einem Neustart.</translation>
    </message>
    <message>
        <source>HD Cache. %1 %2</source>
        <comment>the group&apos;s name, its advice and its note</comment>
        <translation>Festplatten-Cache. %1 %2</translation>
    </message>
    <message>
        <source>Recommended for your setup :</source>
        <translation>Empfohlen für Ihr System:</translation>
    </message>
    <message>
        <source>Chunk size :</source>
        <translation>Blockgröße:</translation>
    </message>
    <message>
        <source>Max disk cache :</source>
        <translation>Max. Plattencache:</translation>
    </message>
    <message>
        <source>Min disk cache :</source>
        <translation>Min. Plattencache:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>recommended for the row&apos;s caption</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Restore previous</source>
        <translation>Vorherige Werte</translation>
    </message>
    <message>
        <source>You should activate DMA for all your hard disks if supported.</source>
        <translation>Schalten Sie DMA für alle Festplatten ein, die es können.</translation>
    </message>
    <message>
        <source>You can free up some memory by removing auto-startup programs : </source>
        <translation>Sie können Speicher freigeben, indem Sie Autostart-Programme entfernen:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet !!!</source>
        <translation>Leider noch nicht umgesetzt!</translation>
    </message>
    <message>
        <source>You can improve your performance by setting appropriately the virtual memory : </source>
        <translation>Mit gut eingestelltem virtuellem Speicher läuft Ihr System schneller:</translation>
    </message>
    <message>
        <source>- set Manual  ;</source>
        <translation>- wählen Sie Manuell;</translation>
    </message>
    <message>
        <source>- specify Maximum and Minimum the same size (approx. twice your RAM amount);</source>
        <translation>- geben Sie Maximum und Minimum gleich groß an (etwa doppelt so viel wie Ihr RAM);</translation>
    </message>
    <message>
        <source>You should also :</source>
        <translation>Außerdem sollten Sie:</translation>
    </message>
    <message>
        <source>- put the paging file on another drive ; </source>
        <translation>- die Auslagerungsdatei auf ein anderes Laufwerk legen.</translation>
    </message>
    <message>
        <source>Open Control panel</source>
        <translation>Systemsteuerung öffnen</translation>
    </message>
    <message>
        <source>%1, started by %2</source>
        <translation>%1, gestartet von %2</translation>
    </message>
</context>
<context>
    <name>TrialQuestion</name>
    <message>
        <source>The game crashed after %1 (signal %2).</source>
        <translation>Das Spiel ist nach %1 abgestürzt (Signal %2).</translation>
    </message>
    <message>
        <source>The game was stopped after %1 (signal %2).</source>
        <translation>Das Spiel wurde nach %1 angehalten (Signal %2).</translation>
    </message>
    <message>
        <source>The game ended after %1, with the error code %2.</source>
        <translation>Das Spiel endete nach %1 mit dem Fehlercode %2.</translation>
    </message>
    <message>
        <source>The game ended after %1.</source>
        <translation>Das Spiel endete nach %1.</translation>
    </message>
    <message>
        <source>GRVTuner was ended while the game ran, so it asks now. The try started on %1 at %2.</source>
        <translation>GRVTuner wurde beendet, während das Spiel lief, daher fragt es jetzt. Der Test begann am %1 um %2.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the settings you just tried?</source>
        <translation>Die eben getesteten Einstellungen behalten?</translation>
    </message>
</context>
<context>
    <name>VideoConfigurationPage</name>
    <message>
        <source> Graphics presets </source>
        <translation> Grafikvorgaben </translation>
    </message>
    <message>
        <source>this tab</source>
        <translation>dieses Reiters</translation>
    </message>
    <message>
        <source>These options may affect and hinder gameplay.</source>
        <translation>Diese Optionen können das Spiel verändern und stören.</translation>
    </message>
</context>
<context>
    <name>VideoPages</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Weiteres</translation>
    </message>
</context>
<context>
    <name>WatchedProgram</name>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>%1 kann nicht gestartet werden: %2.</translation>
    </message>
</context>
<context>
    <name>WindowsServices</name>
    <message>
        <source>No web browser could be started to show the help. The help page is %1: open it in a web browser.</source>
        <translation>Es ließ sich kein Webbrowser starten, um die Hilfe zu zeigen. Die Hilfeseite ist %1: Öffnen Sie sie in einem Webbrowser.</translation>
    </message>
    <message>
        <source>%1 cannot be removed here.</source>
        <translation>%1 kann hier nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Put the line &quot;%1=&lt;game folder&gt;&quot; in the section [%2] of %3, or install the game in a Wine prefix (see Help).</source>
        <translation>Tragen Sie die Zeile „%1=&lt;Spielordner&gt;“ im Abschnitt [%2] von %3 ein oder installieren Sie das Spiel in einem Wine-Präfix (siehe Hilfe).</translation>
    </message>
    <message>
        <source>Gravenmoor is running. Changes saved now may be overwritten when it ends. Save anyway?</source>
        <translation>Gravenmoor läuft. Jetzt gespeicherte Änderungen werden beim Beenden womöglich überschrieben. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>The game&apos;s setup writes it as the value &quot;%1&quot; of HKEY_CURRENT_USER\%2 or HKEY_LOCAL_MACHINE\%2: install the game again, or set that value to the game folder (see Help).</source>
        <translation>Das Setup des Spiels schreibt ihn als Wert „%1“ unter HKEY_CURRENT_USER\%2 oder HKEY_LOCAL_MACHINE\%2: Installieren Sie das Spiel erneut oder setzen Sie diesen Wert auf den Spielordner (siehe Hilfe).</translation>
    </message>
    <message>
        <source>No install of the game was found: its setup names the game folder in the value &quot;%1&quot; of HKEY_CURRENT_USER\%2 or HKEY_LOCAL_MACHINE\%2. GRVTuner --find-game lists the places looked at.</source>
        <translation>Keine Installation des Spiels gefunden: Sein Setup nennt den Spielordner im Wert „%1“ unter HKEY_CURRENT_USER\%2 oder HKEY_LOCAL_MACHINE\%2. GRVTuner --find-game zeigt die durchsuchten Orte.</translation>
    </message>
    <message>
        <source>No install of the game was found in a Wine prefix. GRVTuner --find-game lists the places looked at.</source>
        <translation>In keinem Wine-Präfix wurde eine Installation des Spiels gefunden. GRVTuner --find-game zeigt die durchsuchten Orte.</translation>
    </message>
</context>
<context>
    <name>binder::Form1</name>
    <message>
        <source>GRV Keymap Editor</source>
        <translation>GRV Tastenbelegung</translation>
    </message>
    <message>
        <source>Gravenmoor Keymap Editor</source>
        <translation>Gravenmoor Tastenbelegung</translation>
    </message>
    <message>
        <source>Free keymap tool for Gravenmoor players</source>
        <translation>Freies Tastenbelegungs-Werkzeug für Gravenmoor</translation>
    </message>
    <message>
        <source>Section : </source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>Hotkey</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Add new</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Modify action</source>
        <translation>Aktion ändern</translation>
    </message>
    <message>
        <source>Delete hotkey</source>
        <translation>Taste löschen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Save &amp;&amp; exit</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Do you really want to delete this keystroke?<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Soll diese Tastenbelegung wirklich gelöscht werden?<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>GRV Keymap settings saved ok on file : default.kmp</source>
        <translation>GRV-Tastenbelegung gespeichert in der Datei: default.kmp</translation>
    </message>
    <message>
        <source>Save the changes to default.kmp?</source>
        <translation>Änderungen in default.kmp speichern?</translation>
    </message>
    <message>
        <source>The keymap has no sections.</source>
        <translation>Die Tastenbelegung hat keine Abschnitte.</translation>
    </message>
    <message>
        <source>default.kmp was changed by another program since this editor opened it. Replace it with your keymap?</source>
        <translation>default.kmp wurde von einem anderen Programm geändert, seit dieser Editor es geöffnet hat. Durch Ihre Tastenbelegung ersetzen?</translation>
    </message>
    <message>
        <source>Hotkey, Action</source>
        <translation>Taste, Aktion</translation>
    </message>
    <message>
        <source>The game uses %1 (Current_Keymap in options.ini); this editor changes default.kmp.</source>
        <translation>Das Spiel verwendet %1 (Current_Keymap in options.ini); dieser Editor ändert default.kmp.</translation>
    </message>
    <message>
        <source>Find key…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>%1 back to %2 in [%3]</source>
        <translation>%1 wieder auf %2 in [%3]</translation>
    </message>
    <message>
        <source>Save &amp; exit</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>%1 no longer bound in [%2]</source>
        <translation>%1 in [%2] nicht mehr belegt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>two things undone</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 bound to %2 in [%3] in place of %4.</source>
        <translation>%1 in [%3] mit %2 statt %4 belegt.</translation>
    </message>
    <message>
        <source>%1 bound to %2 in [%3] and removed from [%4] (%5).</source>
        <translation>%1 in [%3] mit %2 belegt und aus [%4] (%5) entfernt.</translation>
    </message>
    <message>
        <source>%1 bound to %2 in [%3].</source>
        <translation>%1 in [%3] mit %2 belegt.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Rückgängig gemacht: %1.</translation>
    </message>
</context>
<context>
    <name>binder::Form2</name>
    <message>
        <source>Add / modify hotkey</source>
        <translation>Taste hinzufügen / ändern</translation>
    </message>
    <message>
        <source>Choose hotkey : </source>
        <translation>Taste wählen:</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="vanished">Umschalt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation type="vanished">Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="vanished">Alt</translation>
    </message>
    <message>
        <source>Choose action : </source>
        <translation>Aktion wählen:</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select an action.</source>
        <translation>Wählen Sie eine Aktion.</translation>
    </message>
    <message>
        <source>Hotkey already in use. Choose another one or delete the previous</source>
        <translation>Taste schon belegt. Wählen Sie eine andere oder löschen Sie die bisherige Belegung</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb der Grenzen (%1)</translation>
    </message>
    <message>
        <source>This hotkey cannot be stored in a keymap file. Choose another one</source>
        <translation>Diese Taste lässt sich nicht in einer Tastenbelegungsdatei speichern. Wählen Sie eine andere</translation>
    </message>
    <message>
        <source>Remove %1 from [%2] (%3) and bind it here?</source>
        <translation type="vanished">%1 aus [%2] (%3) entfernen und hier belegen?</translation>
    </message>
    <message>
        <source>Hotkey being composed</source>
        <translation>Taste, die gerade zusammengestellt wird</translation>
    </message>
    <message>
        <source>Whether the hotkey is free</source>
        <translation>Ob die Taste frei ist</translation>
    </message>
    <message>
        <source>Free keys only</source>
        <translation>Nur freie Tasten</translation>
    </message>
    <message>
        <source>Take it</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Hotkey : </source>
        <translation>Taste:</translation>
    </message>
    <message>
        <source>Cannot be stored in a keymap file</source>
        <translation>Nicht in einer Tastenbelegungsdatei speicherbar</translation>
    </message>
    <message>
        <source>In use in [%1]: %2</source>
        <translation>Belegt in [%1]: %2</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Remove %1 from [%2] (%3) and bind it to %4 here?</source>
        <translation>%1 aus [%2] (%3) entfernen und hier mit %4 belegen?</translation>
    </message>
</context>
<context>
    <name>binder::Form3</name>
    <message>
        <source>Choose a hotkey, or type part of an action.</source>
        <translation>Wählen Sie eine Taste oder tippen Sie einen Teil einer Aktion.</translation>
    </message>
    <message>
        <source>Find key</source>
        <translation>Taste suchen</translation>
    </message>
    <message>
        <source>Press a hotkey : </source>
        <translation>Taste drücken:</translation>
    </message>
    <message>
        <source>Or type part of an action : </source>
        <translation>Oder Aktion eintippen:</translation>
    </message>
    <message>
        <source>Bindings found</source>
        <translation>Gefundene Belegungen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>What %1 does:</source>
        <translation>Was %1 bewirkt:</translation>
    </message>
    <message>
        <source>Actions holding &quot;%1&quot;:</source>
        <translation>Aktionen mit „%1“:</translation>
    </message>
    <message>
        <source> nothing</source>
        <translation> nichts</translation>
    </message>
    <message>
        <source> 1 binding</source>
        <translation> 1 Belegung</translation>
    </message>
    <message numerus="yes">
        <source> %n bindings</source>
        <translation>
            <numerusform> %n Belegung</numerusform>
            <numerusform> %n Belegungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>binder::HotkeyCatalogue</name>
    <message>
        <source>Movement</source>
        <translation type="vanished">Bewegung</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation type="vanished">Interaktion</translation>
    </message>
    <message>
        <source>Combat</source>
        <translation type="vanished">Kampf</translation>
    </message>
    <message>
        <source>General</source>
        <translation type="vanished">Allgemein</translation>
    </message>
    <message>
        <source>Camera control</source>
        <translation type="vanished">Kamerasteuerung</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation type="vanished">Engine</translation>
    </message>
    <message>
        <source>Keymap shortcuts</source>
        <translation type="vanished">Kürzel der Tastenbelegung</translation>
    </message>
    <message>
        <source>Bug corrections</source>
        <translation type="vanished">Fehlerbehebung</translation>
    </message>
    <message>
        <source>Cheating</source>
        <translation type="vanished">Schummeln</translation>
    </message>
</context>
<context>
    <name>frmSavePreset</name>
    <message>
        <source>Save preset</source>
        <translation>Vorgabe speichern</translation>
    </message>
    <message>
        <source>Save options of the following pages : </source>
        <translation>Optionen dieser Seiten speichern:</translation>
    </message>
    <message>
        <source>Preset name : </source>
        <translation>Name der Vorgabe:</translation>
    </message>
    <message>
        <source>Preset name :</source>
        <translation>Name der Vorgabe:</translation>
    </message>
    <message>
        <source>Author / notes : </source>
        <translation>Autor / Notizen:</translation>
    </message>
    <message>
        <source>Author / notes :</source>
        <translation>Autor / Notizen:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter a preset name.</source>
        <translation>Geben Sie einen Namen für die Vorgabe ein.</translation>
    </message>
    <message>
        <source>Check the pages whose options to save.</source>
        <translation>Kreuzen Sie die Seiten an, deren Optionen gespeichert werden sollen.</translation>
    </message>
</context>
<context>
    <name>launch::Form1</name>
    <message>
        <source>Gravenmoor Starter</source>
        <translation>Gravenmoor-Starter</translation>
    </message>
    <message>
        <source>Gravenmoor Starter </source>
        <translation>Gravenmoor-Starter </translation>
    </message>
    <message>
        <source>Gravenmoor tools, free for every player.</source>
        <translation>Gravenmoor-Tools, frei für alle Spieler.</translation>
    </message>
    <message>
        <source>Start Gravenmoor</source>
        <translation>Gravenmoor starten</translation>
    </message>
    <message>
        <source>Set GRV folder</source>
        <translation>GRV-Ordner…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Reboot now ?</source>
        <translation>Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Select GRV Folder</source>
        <translation>GRV-Ordner auswählen</translation>
    </message>
    <message>
        <source>Gravenmoor Starter icon</source>
        <translation>Symbol des Gravenmoor-Starters</translation>
    </message>
    <message>
        <source>Changes system.ini: see Help to undo.</source>
        <translation type="vanished">Ändert system.ini (Rücknahme: Hilfe).</translation>
    </message>
    <message>
        <source>Starts %1 at the next login</source>
        <translation>Startet %1 bei der nächsten Anmeldung</translation>
    </message>
    <message>
        <source>Starts Gravenmoor at the next login once the GRV folder is set</source>
        <translation>Startet Gravenmoor bei der nächsten Anmeldung, sobald der GRV-Ordner festgelegt ist</translation>
    </message>
    <message>
        <source>Start Gravenmoor is off: set the GRV folder first.</source>
        <translation>Gravenmoor starten ist aus: Legen Sie zuerst den GRV-Ordner fest.</translation>
    </message>
    <message>
        <source>Starts %1 at the next login once the starter is opened again</source>
        <translation>Startet %1 bei der nächsten Anmeldung, sobald der Starter erneut geöffnet wurde</translation>
    </message>
    <message>
        <source>Start Gravenmoor is off until GRVLaunch is started again.</source>
        <translation>Gravenmoor starten ist aus, bis GRVLaunch erneut gestartet wird.</translation>
    </message>
    <message>
        <source>There is no gm.exe in %1: nothing was armed. Choose the game&apos;s folder with &quot;Set GRV folder&quot;, then open the starter again.</source>
        <translation>In %1 liegt keine gm.exe: Nichts wurde vorbereitet. Wählen Sie den Spielordner mit „GRV-Ordner…“ und öffnen Sie den Starter dann erneut.</translation>
    </message>
    <message>
        <source>Armed: %1 starts at the next login.</source>
        <translation>Vorbereitet: %1 startet bei der nächsten Anmeldung.</translation>
    </message>
</context>
<context>
    <name>tuner::ChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation type="vanished">Änderungen</translation>
    </message>
    <message>
        <source>What a save would change in options.ini:</source>
        <translation type="vanished">Was Speichern in options.ini ändern würde:</translation>
    </message>
    <message>
        <source>&amp;Undo this change</source>
        <translation type="vanished">Änderung &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>The chosen option takes the value options.ini holds again.</source>
        <translation type="vanished">Die gewählte Option erhält wieder den Wert aus options.ini.</translation>
    </message>
    <message>
        <source>There is no options.ini yet: a save creates it with every option.</source>
        <translation type="vanished">Es gibt noch keine options.ini: Speichern legt sie mit allen Optionen an.</translation>
    </message>
    <message>
        <source>No changes.</source>
        <translation type="vanished">Keine Änderungen.</translation>
    </message>
</context>
<context>
    <name>tuner::GameTrial</name>
    <message>
        <source>Keep the settings you just tried?</source>
        <translation type="vanished">Die eben getesteten Einstellungen behalten?</translation>
    </message>
    <message>
        <source>Gravenmoor is running with the settings you are trying. When it ends, you can keep them or get the old ones back.</source>
        <translation>Gravenmoor läuft mit den Einstellungen, die Sie testen. Wenn es endet, können Sie sie behalten oder die alten zurückholen.</translation>
    </message>
    <message>
        <source>Gravenmoor is still running with the settings you tried. When it ends, you can keep them or get the old ones back.</source>
        <translation>Gravenmoor läuft noch mit den getesteten Einstellungen. Wenn es endet, können Sie sie behalten oder die alten zurückholen.</translation>
    </message>
    <message>
        <source>The game is already running with the settings you are trying. When it ends, GRVTuner asks whether to keep them.</source>
        <translation type="vanished">Das Spiel läuft schon mit den Einstellungen, die Sie testen. Wenn es endet, fragt GRVTuner, ob Sie sie behalten wollen.</translation>
    </message>
    <message>
        <source>Gravenmoor is already running from this folder. Try the settings once it has ended.</source>
        <translation type="vanished">Gravenmoor läuft bereits aus diesem Ordner. Testen Sie die Einstellungen, wenn es beendet ist.</translation>
    </message>
    <message>
        <source>Another GRVTuner is trying settings in this folder. Try yours once it has asked about them.</source>
        <translation type="vanished">Ein anderes GRVTuner testet gerade Einstellungen in diesem Ordner. Testen Sie Ihre, wenn es danach gefragt hat.</translation>
    </message>
    <message>
        <source>The game has ended.</source>
        <translation type="vanished">Das Spiel ist beendet.</translation>
    </message>
    <message>
        <source>The game is still running. Close GRVTuner anyway? Its next start asks whether to keep the settings you tried.</source>
        <translation type="vanished">Das Spiel läuft noch. GRVTuner trotzdem schließen? Beim nächsten Start fragt es, ob Sie die getesteten Einstellungen behalten wollen.</translation>
    </message>
    <message>
        <source>You kept the settings you tried.</source>
        <translation type="vanished">Sie haben die getesteten Einstellungen behalten.</translation>
    </message>
    <message>
        <source>Another program wrote options.ini just as the settings from before the try were being put back, so what it wrote was left in place. GRVTuner asks again when it next loads this folder.</source>
        <translation type="vanished">Ein anderes Programm hat options.ini geschrieben, gerade als die Einstellungen von vor dem Test zurückgestellt wurden; was es schrieb, blieb daher stehen. GRVTuner fragt erneut, wenn es diesen Ordner das nächste Mal lädt.</translation>
    </message>
    <message>
        <source>options.ini is back as it was before the try.</source>
        <translation type="vanished">options.ini ist wieder so wie vor dem Test.</translation>
    </message>
</context>
<context>
    <name>tuner::GraphicsPresets</name>
    <message>
        <source>Load</source>
        <translation type="vanished">Laden</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation type="vanished">Speichern...</translation>
    </message>
    <message>
        <source>Send your preset !</source>
        <translation type="vanished">Vorgabe einsenden!</translation>
    </message>
    <message>
        <source>Preset notes and changes</source>
        <translation type="vanished">Notizen und Änderungen der Vorgabe</translation>
    </message>
    <message>
        <source>This preset cannot be read: %1.</source>
        <translation type="vanished">Diese Vorgabe kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>This preset holds no options to load.</source>
        <translation type="vanished">Diese Vorgabe enthält keine Optionen zum Laden.</translation>
    </message>
    <message>
        <source>Matches the current settings.</source>
        <translation type="vanished">Entspricht den aktuellen Einstellungen.</translation>
    </message>
    <message>
        <source>Would change:
</source>
        <translation type="vanished">Würde ändern:
</translation>
    </message>
    <message>
        <source>Preset details</source>
        <translation type="vanished">Details der Vorgabe</translation>
    </message>
    <message>
        <source>Preset details: %1</source>
        <translation type="vanished">Details der Vorgabe: %1</translation>
    </message>
    <message>
        <source>%1 is a built-in preset: choose another name.</source>
        <translation type="vanished">%1 ist eine eingebaute Vorgabe: Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is a folder: choose another name.</source>
        <translation type="vanished">%1 ist ein Ordner: Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Replace the preset %1?</source>
        <translation type="vanished">Die Vorgabe %1 ersetzen?</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation type="vanished">%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The preset %1 is too large to send by e-mail; attach the file %2 instead.</source>
        <translation type="vanished">Die Vorgabe %1 ist zu groß für eine E-Mail; hängen Sie stattdessen die Datei %2 an.</translation>
    </message>
    <message>
        <source>No mail program could be started to send the preset %1. Its file is %2: attach it to a mail to %3.</source>
        <translation type="vanished">Es ließ sich kein E-Mail-Programm starten, um die Vorgabe %1 zu senden. Ihre Datei ist %2: Hängen Sie sie an eine E-Mail an %3 an.</translation>
    </message>
    <message>
        <source>%1 loaded: 1 option changed.</source>
        <translation type="vanished">%1 geladen: 1 Option geändert.</translation>
    </message>
    <message numerus="yes">
        <source>%1 loaded: %n options changed.</source>
        <translation type="vanished">
            <numerusform>%1 geladen: %n Option geändert.</numerusform>
            <numerusform>%1 geladen: %n Optionen geändert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tuner::OptionSearch</name>
    <message>
        <source>Find an option</source>
        <translation type="vanished">Option suchen</translation>
    </message>
    <message>
        <source>Type part of an option&apos;s caption or help; Down goes to the matches, Escape clears.</source>
        <translation type="vanished">Tippen Sie einen Teil der Beschriftung oder Hilfe einer Option; Pfeil runter führt zu den Treffern, Escape leert das Feld.</translation>
    </message>
    <message>
        <source>Options found</source>
        <translation type="vanished">Gefundene Optionen</translation>
    </message>
    <message>
        <source>No option matches.</source>
        <translation type="vanished">Keine Option passt.</translation>
    </message>
</context>
<context>
    <name>tuner::SystemTuningPage</name>
    <message>
        <source>Hard disk</source>
        <translation type="vanished">Festplatte</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation type="vanished">RAM</translation>
    </message>
    <message>
        <source>Autorun programs</source>
        <translation type="vanished">Autostart-Programme</translation>
    </message>
    <message>
        <source>Autorun services</source>
        <translation type="vanished">Autostart-Dienste</translation>
    </message>
    <message>
        <source>Virtual memory</source>
        <translation type="vanished">Virtueller Speicher</translation>
    </message>
    <message>
        <source>Scan and defrag your HD regularly : </source>
        <translation type="vanished">Prüfen und defragmentieren Sie die Festplatte regelmäßig:</translation>
    </message>
    <message>
        <source>Launch Scandisk</source>
        <translation type="vanished">Scandisk starten</translation>
    </message>
    <message>
        <source>Launch Defrag</source>
        <translation type="vanished">Defrag starten</translation>
    </message>
    <message>
        <source> HD Cache </source>
        <translation type="vanished"> Festplatten-Cache </translation>
    </message>
    <message>
        <source>Decrease values to gain memory, increase to gain HD performance.</source>
        <translation type="vanished">Kleinere Werte sparen Speicher, größere machen die Festplatte schneller.</translation>
    </message>
    <message>
        <source>Recommended for your setup :</source>
        <translation type="vanished">Empfohlen für Ihr System:</translation>
    </message>
    <message>
        <source>Chunk size :</source>
        <translation type="vanished">Blockgröße:</translation>
    </message>
    <message>
        <source>Max disk cache :</source>
        <translation type="vanished">Max. Plattencache:</translation>
    </message>
    <message>
        <source>Min disk cache :</source>
        <translation type="vanished">Min. Plattencache:</translation>
    </message>
    <message>
        <source>Restore previous</source>
        <translation type="vanished">Vorherige Werte</translation>
    </message>
    <message>
        <source>These changes will need a restart to take effect.</source>
        <translation type="vanished">Diese Änderungen wirken erst nach einem Neustart.</translation>
    </message>
    <message>
        <source>You should activate DMA for all your hard disks if supported.</source>
        <translation type="vanished">Schalten Sie DMA für alle Festplatten ein, die es können.</translation>
    </message>
    <message>
        <source>You can free up some memory by removing auto-startup programs : </source>
        <translation type="vanished">Sie können Speicher freigeben, indem Sie Autostart-Programme entfernen:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="vanished">Löschen</translation>
    </message>
    <message>
        <source>Sorry, not implemented yet !!!</source>
        <translation type="vanished">Leider noch nicht umgesetzt!</translation>
    </message>
    <message>
        <source>You can improve your performance by setting appropriately the virtual memory : </source>
        <translation type="vanished">Mit gut eingestelltem virtuellem Speicher läuft Ihr System schneller:</translation>
    </message>
    <message>
        <source>- set Manual  ;</source>
        <translation type="vanished">- wählen Sie Manuell;</translation>
    </message>
    <message>
        <source>- specify Maximum and Minimum the same size (approx. twice your RAM amount);</source>
        <translation type="vanished">- geben Sie Maximum und Minimum gleich groß an (etwa doppelt so viel wie Ihr RAM);</translation>
    </message>
    <message>
        <source>You should also :</source>
        <translation type="vanished">Außerdem sollten Sie:</translation>
    </message>
    <message>
        <source>- put the paging file on another drive ; </source>
        <translation type="vanished">- die Auslagerungsdatei auf ein anderes Laufwerk legen.</translation>
    </message>
    <message>
        <source>Open Control panel</source>
        <translation type="vanished">Systemsteuerung öffnen</translation>
    </message>
</context>
<context>
    <name>tuner::frmGRV</name>
    <message>
        <source>Gravenmoor Game Options &amp; Tweaks - v.0.6 - </source>
        <translation>Gravenmoor Spieloptionen &amp; Feinschliff - v.0.6 - </translation>
    </message>
    <message>
        <source>by the Gravenmoor tools team</source>
        <translation>vom Team der Gravenmoor-Tools</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>System optimizations</source>
        <translation>Systemoptimierung</translation>
    </message>
    <message>
        <source>Video configuration</source>
        <translation>Videoeinstellungen</translation>
    </message>
    <message>
        <source>Sound configuration</source>
        <translation>Soundeinstellungen</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Save and exit</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Gravenmoor folder :</source>
        <translation type="vanished">Gravenmoor-Ordner:</translation>
    </message>
    <message>
        <source>Set the correct folder of Gravenmoor.</source>
        <translation type="vanished">Geben Sie den richtigen Gravenmoor-Ordner an.</translation>
    </message>
    <message>
        <source> Tools </source>
        <translation type="vanished"> Werkzeuge </translation>
    </message>
    <message>
        <source>Backup INI file</source>
        <translation type="vanished">INI-Datei sichern</translation>
    </message>
    <message>
        <source> About </source>
        <translation type="vanished"> Über </translation>
    </message>
    <message>
        <source>This program is designed to work with 1.19 patch.</source>
        <translation type="vanished">Dieses Programm ist für Patch 1.19 gemacht.</translation>
    </message>
    <message>
        <source>You can drop me a line at : </source>
        <translation type="vanished">Schreiben Sie mir an: </translation>
    </message>
    <message>
        <source>Suggestions &amp; critiques are welcome!</source>
        <translation type="vanished">Vorschläge und Kritik sind willkommen!</translation>
    </message>
    <message>
        <source> Graphics presets </source>
        <translation type="vanished"> Grafikvorgaben </translation>
    </message>
    <message>
        <source>These options may affect and hinder gameplay.</source>
        <translation type="vanished">Diese Optionen können das Spiel verändern und stören.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="vanished">Aus</translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="vanished">Max</translation>
    </message>
    <message>
        <source>Launch Keymap editor</source>
        <translation type="vanished">Tastenbelegung bearbeiten</translation>
    </message>
    <message>
        <source>Arrows sensitivity : </source>
        <translation type="vanished">Pfeiltasten-Empfindlichkeit:</translation>
    </message>
    <message>
        <source>No misc options have not been implemented yet!</source>
        <translation type="vanished">Sonstige Optionen gibt es noch keine!</translation>
    </message>
    <message>
        <source>if you have any suggestion, please drop me a line at</source>
        <translation type="vanished">Vorschläge schreiben Sie mir bitte an</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Keymaps|*.kmp|All files|*.*</source>
        <translation type="vanished">Tastenbelegungen|*.kmp|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Optionsseiten</translation>
    </message>
    <message>
        <source>Changes…</source>
        <translation>Änderungen…</translation>
    </message>
    <message>
        <source>Lists what a save would change in options.ini.</source>
        <translation>Zeigt, was Speichern in options.ini ändern würde.</translation>
    </message>
    <message>
        <source>No options.ini here yet: the game&apos;s defaults are shown, and Save and exit creates the file with them and your changes.</source>
        <translation>Hier gibt es noch keine options.ini: Angezeigt werden die Standardwerte des Spiels, und „Speichern“ legt die Datei mit ihnen und Ihren Änderungen an.</translation>
    </message>
    <message>
        <source>%1 has not been loaded: saving now would replace its options with the ones shown, which are not its own. Choose its folder again with the button beside the folder field, or type it and leave the field, to load it first.</source>
        <translation type="vanished">%1 wurde nicht geladen: Speichern würde jetzt seine Optionen durch die angezeigten ersetzen, die nicht seine eigenen sind. Wählen Sie seinen Ordner erneut mit der Schaltfläche neben dem Ordnerfeld, oder tippen Sie ihn ein und verlassen Sie das Feld, um ihn zuerst zu laden.</translation>
    </message>
    <message>
        <source>Nothing to save: options.ini holds these options.</source>
        <translation>Nichts zu speichern: options.ini enthält diese Optionen.</translation>
    </message>
    <message>
        <source>options.ini was changed by another program since it was loaded. Save your settings over it?</source>
        <translation>options.ini wurde seit dem Laden von einem anderen Programm geändert. Ihre Einstellungen darüber speichern?</translation>
    </message>
    <message>
        <source>options.ini created at %1.</source>
        <translation>options.ini angelegt um %1.</translation>
    </message>
    <message>
        <source>Saved at %1.</source>
        <translation>Gespeichert um %1.</translation>
    </message>
    <message>
        <source>Save the changes to options.ini?</source>
        <translation>Änderungen in options.ini speichern?</translation>
    </message>
    <message>
        <source>No install of the game was found in a Wine prefix. GRVTuner --find-game lists the places looked at.</source>
        <translation type="vanished">In keinem Wine-Präfix wurde eine Installation des Spiels gefunden. GRVTuner --find-game zeigt die durchsuchten Orte.</translation>
    </message>
    <message>
        <source>Save the changes to options.ini before switching to the install in %1?</source>
        <translation>Änderungen in options.ini speichern, bevor zur Installation in %1 gewechselt wird?</translation>
    </message>
    <message>
        <source>There is no options.ini in %1 to back up.</source>
        <translation>In %1 gibt es keine options.ini zum Sichern.</translation>
    </message>
    <message>
        <source>options.ini was backed up as %1.</source>
        <translation>options.ini wurde als %1 gesichert.</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1.</source>
        <translation>Es ließ sich kein Webbrowser starten, um %1 zu öffnen.</translation>
    </message>
    <message>
        <source>No mail program could be started to write to %1.</source>
        <translation>Es ließ sich kein E-Mail-Programm starten, um an %1 zu schreiben.</translation>
    </message>
    <message>
        <source>Browse for the Gravenmoor folder</source>
        <translation type="vanished">Gravenmoor-Ordner suchen</translation>
    </message>
    <message>
        <source>Installs...</source>
        <translation type="vanished">Installationen...</translation>
    </message>
    <message>
        <source>Choose among the game&apos;s installs</source>
        <translation type="vanished">Unter den Installationen des Spiels wählen</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation type="vanished">Lizenz</translation>
    </message>
    <message>
        <source>Choose the keymap file</source>
        <translation type="vanished">Tastenbelegungsdatei wählen</translation>
    </message>
    <message>
        <source>Try in game</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Saves as Save and exit does and starts the game; when the game ends, asks whether to keep the settings or get the old ones back.</source>
        <translation>Speichert wie „Speichern“ und startet das Spiel; wenn es endet, fragt es, ob Sie die Einstellungen behalten oder die alten zurückhaben wollen.</translation>
    </message>
    <message>
        <source>Reset to defaults: 1 option changed.</source>
        <translation type="vanished">Auf Vorgaben zurückgesetzt: 1 Option geändert.</translation>
    </message>
    <message numerus="yes">
        <source>Reset to defaults: %n options changed.</source>
        <translation type="vanished">
            <numerusform>Auf Vorgaben zurückgesetzt: %n Option geändert.</numerusform>
            <numerusform>Auf Vorgaben zurückgesetzt: %n Optionen geändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing saved: options.ini was loaded again as the other program left it, and the changes made here are gone.</source>
        <translation>Nichts gespeichert: options.ini wurde neu geladen, wie das andere Programm sie hinterlassen hat, und die hier gemachten Änderungen sind verworfen.</translation>
    </message>
</context>
<context>
    <name>tuner::frmSavePreset</name>
    <message>
        <source>Save preset</source>
        <translation type="vanished">Vorgabe speichern</translation>
    </message>
    <message>
        <source>Save options of the following pages : </source>
        <translation type="vanished">Optionen dieser Seiten speichern:</translation>
    </message>
    <message>
        <source>General</source>
        <translation type="vanished">Allgemein</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation type="vanished">Engine</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation type="vanished">Beleuchtung</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation type="vanished">Caches</translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="vanished">Weiteres</translation>
    </message>
    <message>
        <source>Preset name : </source>
        <translation type="vanished">Name der Vorgabe:</translation>
    </message>
    <message>
        <source>Author / notes : </source>
        <translation type="vanished">Autor / Notizen:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="vanished">Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Abbrechen</translation>
    </message>
    <message>
        <source>Preset name :</source>
        <translation type="vanished">Name der Vorgabe:</translation>
    </message>
    <message>
        <source>Author / notes :</source>
        <translation type="vanished">Autor / Notizen:</translation>
    </message>
    <message>
        <source>Enter a preset name.</source>
        <translation type="vanished">Geben Sie einen Namen für die Vorgabe ein.</translation>
    </message>
    <message>
        <source>Check the pages whose options to save.</source>
        <translation type="vanished">Kreuzen Sie die Seiten an, deren Optionen gespeichert werden sollen.</translation>
    </message>
</context>
</TS>
