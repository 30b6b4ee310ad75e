<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AdvancedOptionsDialog</name>
    <message>
        <source>Advanced Options</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;em&gt;Hover the mouse over any item for more information.&lt;/em&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;em&gt;Bewegen Sie den Mauszeiger über ein Element, um weitere Informationen zu erhalten.&lt;/em&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>&lt;p&gt;Prevent physical button from changing SAMPLE TIME and TEMPERATURE MONITORING RANGE configurations.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Verhindert, dass die Einstellungen MESSINTERVALL und TEMPERATURÜBERWACHUNGSBEREICH über die Taste am Gerät geändert werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Requires password to perform any configuration via software tool.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Verlangt ein Passwort für jede Konfiguration über die Software.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Require password for software configuration</source>
        <translation>Passwort für die Konfiguration per Software verlangen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Upon USB connection in the DONE state, device will automatically appear as a USB thumb drive containing the reports.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Anschließen über USB im Zustand DONE erscheint das Gerät automatisch als USB-Stick mit den Berichten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not require password to view reports</source>
        <translation>Kein Passwort zum Anzeigen der Berichte verlangen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Upon USB connection in the DONE state, the device will require the password only &lt;b&gt;once&lt;/b&gt; to generate the reports. The device must be unlocked using this tool. After unlocking, it will &lt;b&gt;always&lt;/b&gt; appear as a USB thumb drive with the reports.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Beim Anschließen über USB im Zustand DONE verlangt das Gerät das Passwort nur &lt;b&gt;einmal&lt;/b&gt;, um die Berichte zu erzeugen. Das Gerät muss mit diesem Programm entsperrt werden. Nach dem Entsperren erscheint es &lt;b&gt;immer&lt;/b&gt; als USB-Stick mit den Berichten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Require password only to access report for the first time</source>
        <translation>Passwort nur beim ersten Zugriff auf die Berichte verlangen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Upon &lt;span style=&quot; font-weight:600;&quot;&gt;every&lt;/span&gt; USB connection in the DONE state, the device will require the password to display the reports. The device must be unlocked using this tool. After unlocking, it will appear as a USB thumb drive with the reports until it is disconnected.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bei &lt;span style=&quot; font-weight:600;&quot;&gt;jedem&lt;/span&gt; Anschließen über USB im Zustand DONE verlangt das Gerät das Passwort, um die Berichte anzuzeigen. Das Gerät muss mit diesem Programm entsperrt werden. Nach dem Entsperren erscheint es als USB-Stick mit den Berichten, bis es getrennt wird.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Require password always when accessing reports</source>
        <translation>Passwort bei jedem Zugriff auf die Berichte verlangen</translation>
    </message>
    <message>
        <source>Start &amp;&amp; Stop Policies</source>
        <translation>Start- &amp;&amp; Stopp-Regeln</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allow the START of the device (entering RECORDING mode) via the &lt;span style=&quot; font-weight:600;&quot;&gt;Multifunction Button &lt;/span&gt;(i.e., via two &lt;span style=&quot; font-style:italic;&quot;&gt;5 second clicks&lt;/span&gt;, or via 12 short clicks).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erlaubt den START des Geräts (Wechsel in den Modus RECORDING) über die &lt;span style=&quot; font-weight:600;&quot;&gt;Multifunktionstaste &lt;/span&gt;(d. h. durch zweimaliges &lt;span style=&quot; font-style:italic;&quot;&gt;5 Sekunden langes Drücken&lt;/span&gt; oder durch 12 kurze Tastendrücke).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow START via physical button</source>
        <translation>START über die Taste am Gerät erlauben</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allows the logger to be placed in RECORDING mode via this software tool.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erlaubt, den Logger mit diesem Programm in den Modus RECORDING zu versetzen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow START via software tool</source>
        <translation>START über die Software erlauben</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allow the STOP of the device (entering DONE mode) via the &lt;span style=&quot; font-weight:600;&quot;&gt;Multifunction Button &lt;/span&gt;(i.e., via two &lt;span style=&quot; font-style:italic;&quot;&gt;5 second clicks&lt;/span&gt;, or via 12 short clicks).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erlaubt den STOP des Geräts (Wechsel in den Modus DONE) über die &lt;span style=&quot; font-weight:600;&quot;&gt;Multifunktionstaste &lt;/span&gt;(d. h. durch zweimaliges &lt;span style=&quot; font-style:italic;&quot;&gt;5 Sekunden langes Drücken&lt;/span&gt; oder durch 12 kurze Tastendrücke).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow STOP via physical button</source>
        <translation>STOP über die Taste am Gerät erlauben</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allows a device in the RECORDING state to immediately STOP into the DONE state when attached to an USB port. The &lt;span style=&quot; font-style:italic;&quot;&gt;Velmora Configuration Tool&lt;/span&gt; is &lt;span style=&quot; font-weight:600;&quot;&gt;not&lt;/span&gt; required.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Erlaubt einem Gerät im Zustand RECORDING, beim Anschließen an einen USB-Anschluss sofort per STOP in den Zustand DONE zu wechseln. Das &lt;span style=&quot; font-style:italic;&quot;&gt;Velmora Configuration Tool&lt;/span&gt; wird dafür &lt;span style=&quot; font-weight:600;&quot;&gt;nicht&lt;/span&gt; benötigt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>STOP device immediately when attached to USB port</source>
        <translation>Sofortiger STOP beim Anschließen an einen USB-Anschluss</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Device will automatically START on set date. Time zone is the same as configured on the device.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Das Gerät führt den START automatisch zum eingestellten Datum aus. Es gilt die auf dem Gerät konfigurierte Zeitzone.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>START automatically on: -</source>
        <translation>Automatischer START am: -</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Device will automatically STOP on set date. Time zone is the same as configured on the device.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Das Gerät führt den STOP automatisch zum eingestellten Datum aus. Es gilt die auf dem Gerät konfigurierte Zeitzone.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>STOP automatically on: -</source>
        <translation>Automatischer STOP am: -</translation>
    </message>
    <message>
        <source>Multiuse device options</source>
        <translation>Optionen für Mehrweg-Geräte</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A Multiuse logger can be RESET at &lt;span style=&quot; font-weight:600;&quot;&gt;any&lt;/span&gt; time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ein RESET eines Mehrweg-Loggers ist &lt;span style=&quot; font-weight:600;&quot;&gt;jederzeit&lt;/span&gt; möglich.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow device RESET at any time</source>
        <translation>RESET des Geräts jederzeit erlauben</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A Multiuse device can be RESET &lt;span style=&quot; font-weight:600;&quot;&gt;only&lt;/span&gt; in the DONE state (i.e., after measurements have been stopped).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ein RESET eines Mehrweg-Geräts ist &lt;span style=&quot; font-weight:600;&quot;&gt;nur&lt;/span&gt; im Zustand DONE möglich (d. h. nachdem die Messungen gestoppt wurden).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow device RESET only after STOP</source>
        <translation>RESET des Geräts nur nach dem STOP erlauben</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Changes will take full effect upon disconnecting the Velmora from the USB port.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Die Änderungen werden vollständig wirksam, sobald der Velmora vom USB-Anschluss getrennt wird.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Allow device RESET only after reports are generated</source>
        <translation>RESET des Geräts nur nach der Erzeugung der Berichte erlauben</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A Multiuse device can be RESET &lt;span style=&quot;font-weight:600;&quot;&gt;only&lt;/span&gt; in the DONE state (i.e., after measurements have been stopped) after viewing the reports at least once.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ein RESET eines Mehrweg-Geräts ist &lt;span style=&quot;font-weight:600;&quot;&gt;nur&lt;/span&gt; im Zustand DONE möglich (d. h. nachdem die Messungen gestoppt wurden) und erst, nachdem die Berichte mindestens einmal angesehen wurden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty password field</source>
        <translation>Leeres Passwortfeld</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please specify a password or disable any options requering it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bitte geben Sie ein Passwort ein oder deaktivieren Sie alle Optionen, die eines erfordern.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password too long</source>
        <translation>Passwort zu lang</translation>
    </message>
    <message>
        <source>Password may not be larger than %1 characters.
Your input was truncated.</source>
        <translation>Das Passwort darf höchstens %1 Zeichen lang sein.
Ihre Eingabe wurde gekürzt.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>&lt;p&gt;Once a device is password protected, it can only be unlocked with the &lt;b&gt;Velmora Configuration Tool&lt;/b&gt;.&lt;br&gt;Ensure that the customer receiving the logger can install and use this software before shipping a locked &lt;b&gt;Velmora USB&lt;/b&gt;.&lt;br&gt;Furthermore, note that it is &lt;b&gt;not possible&lt;/b&gt; to recover or restore the password of a locked device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sobald ein Gerät passwortgeschützt ist, kann es nur noch mit dem &lt;b&gt;Velmora Configuration Tool&lt;/b&gt; entsperrt werden.&lt;br&gt;Stellen Sie vor dem Versand eines gesperrten &lt;b&gt;Velmora USB&lt;/b&gt; sicher, dass der Kunde, der den Logger erhält, diese Software installieren und verwenden kann.&lt;br&gt;Beachten Sie außerdem, dass es &lt;b&gt;nicht möglich&lt;/b&gt; ist, das Passwort eines gesperrten Geräts wiederherzustellen oder zurückzusetzen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Invalid START date</source>
        <translation>Ungültiges START-Datum</translation>
    </message>
    <message>
        <source>&lt;p&gt;The START date/time must be at least %1 minutes after the current date/time. Please check your settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Datum/Uhrzeit des START müssen mindestens %1 Minuten nach dem aktuellen Zeitpunkt liegen. Bitte überprüfen Sie Ihre Einstellungen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Invalid STOP date</source>
        <translation>Ungültiges STOP-Datum</translation>
    </message>
    <message>
        <source>&lt;p&gt;The STOP date/time must be at least %1 minutes after the current date/time. Please check your settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Datum/Uhrzeit des STOP müssen mindestens %1 Minuten nach dem aktuellen Zeitpunkt liegen. Bitte überprüfen Sie Ihre Einstellungen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Invalid START and STOP date</source>
        <translation>Ungültiges START- und STOP-Datum</translation>
    </message>
    <message>
        <source>&lt;p&gt;The STOP date/time must be at least %1 minutes after the START date/time. Please check your settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Datum/Uhrzeit des STOP müssen mindestens %1 Minuten nach Datum/Uhrzeit des START liegen. Bitte überprüfen Sie Ihre Einstellungen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No START enabled</source>
        <translation>Keine START-Option aktiviert</translation>
    </message>
    <message>
        <source>&lt;p&gt;No valid START configuration enabled.&lt;br&gt;Please enable at least &lt;b&gt;one&lt;/b&gt; START option.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Es ist keine gültige START-Konfiguration aktiviert.&lt;br&gt;Bitte aktivieren Sie mindestens &lt;b&gt;eine&lt;/b&gt; START-Option.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No STOP enabled</source>
        <translation>Keine STOP-Option aktiviert</translation>
    </message>
    <message>
        <source>&lt;p&gt;No valid STOP configuration enabled.&lt;br&gt;Please enable at least &lt;b&gt;one&lt;/b&gt; STOP option.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Es ist keine gültige STOP-Konfiguration aktiviert.&lt;br&gt;Bitte aktivieren Sie mindestens &lt;b&gt;eine&lt;/b&gt; STOP-Option.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your current security configuration is &lt;b&gt;valid&lt;/b&gt;.&lt;br&gt; However, it only allows a RESET after the reports are generated, and &lt;em&gt;report generation&lt;/em&gt; is password protected.&lt;br&gt;Please note that, in such configuration, forgetting the device&apos;s password will render it inoperative and non-resettable.&lt;br&gt;Please store its password properly.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ihre aktuelle Sicherheitskonfiguration ist &lt;b&gt;gültig&lt;/b&gt;.&lt;br&gt; Sie erlaubt einen RESET jedoch nur nach der Erzeugung der Berichte, und die &lt;em&gt;Berichterzeugung&lt;/em&gt; ist passwortgeschützt.&lt;br&gt;Beachten Sie, dass das Gerät bei dieser Konfiguration unbrauchbar wird und sich nicht mehr per RESET zurücksetzen lässt, wenn sein Passwort vergessen wird.&lt;br&gt;Bitte bewahren Sie das Passwort sorgfältig auf.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>START automatically on: </source>
        <translation>Automatischer START am: </translation>
    </message>
    <message>
        <source>STOP automatically on: </source>
        <translation>Automatischer STOP am: </translation>
    </message>
    <message>
        <source>Select a START Date and Time</source>
        <translation>Datum und Uhrzeit für den START auswählen</translation>
    </message>
    <message>
        <source>Select a STOP Date and Time</source>
        <translation>Datum und Uhrzeit für den STOP auswählen</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Disable changes via &amp;button</source>
        <translation>Änderungen über &amp;die Taste sperren</translation>
    </message>
    <message>
        <source>Require password for software &amp;configuration</source>
        <translation>Passwort &amp;für die Konfiguration per Software verlangen</translation>
    </message>
    <message>
        <source>Do &amp;not require password to view reports</source>
        <translation>&amp;Kein Passwort zum Anzeigen der Berichte verlangen</translation>
    </message>
    <message>
        <source>Require password only to access report for the &amp;first time</source>
        <translation>Passwort &amp;nur beim ersten Zugriff auf die Berichte verlangen</translation>
    </message>
    <message>
        <source>Require password al&amp;ways when accessing reports</source>
        <translation>Passwort bei &amp;jedem Zugriff auf die Berichte verlangen</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>Allow &amp;START via physical button</source>
        <translation>&amp;START über die Taste am Gerät erlauben</translation>
    </message>
    <message>
        <source>Allow START via s&amp;oftware tool</source>
        <translation>START über die Software &amp;erlauben</translation>
    </message>
    <message>
        <source>Allow S&amp;TOP via physical button</source>
        <translation>STOP über die &amp;Taste am Gerät erlauben</translation>
    </message>
    <message>
        <source>STOP device immediately when attached to &amp;USB port</source>
        <translation>Sofortiger STOP &amp;beim Anschließen an einen USB-Anschluss</translation>
    </message>
    <message>
        <source>Choose the START date and time</source>
        <translation>START-Datum und -Uhrzeit wählen</translation>
    </message>
    <message>
        <source>START date and time</source>
        <translation>START-Datum und -Uhrzeit</translation>
    </message>
    <message>
        <source>Choose the STOP date and time</source>
        <translation>STOP-Datum und -Uhrzeit wählen</translation>
    </message>
    <message>
        <source>STOP date and time</source>
        <translation>STOP-Datum und -Uhrzeit</translation>
    </message>
    <message>
        <source>Allow device RESET at any ti&amp;me</source>
        <translation>&amp;RESET des Geräts jederzeit erlauben</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>verification</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>%1: the record of this %2 could not be kept: %3</source>
        <translation>%1: Der Eintrag zu diesem Vorgang (%2) konnte nicht gespeichert werden: %3</translation>
    </message>
    <message>
        <source>Interrupted: each logger stops after the command it is running.</source>
        <translation>Unterbrochen: Jeder Logger hält nach dem Befehl an, den er gerade ausführt.</translation>
    </message>
    <message>
        <source>Start the recording of %1? It cannot be undone. [y/N] </source>
        <translation>Aufzeichnung von %1 starten? Das lässt sich nicht rückgängig machen. [j/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>j</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>The logger refused the password. </source>
        <translation>Der Logger hat das Passwort abgelehnt. </translation>
    </message>
    <message>
        <source>sender %1</source>
        <translation>Absender %1</translation>
    </message>
    <message>
        <source>Password of the locked logger on %1: </source>
        <translation>Passwort des gesperrten Loggers an %1: </translation>
    </message>
    <message>
        <source>write&apos;s beginning</source>
        <translation>Beginn des Schreibens</translation>
    </message>
    <message>
        <source>No configuration records are kept for this command.</source>
        <translation>Für diesen Befehl werden keine Konfigurationseinträge geführt.</translation>
    </message>
    <message>
        <source>%1: the record that its write began could not be kept (%2): had the program ended during the write, nothing would show that the logger may be half-written.</source>
        <translation>%1: Der Eintrag, dass sein Schreiben begann, konnte nicht gespeichert werden (%2): Hätte das Programm während des Schreibens geendet, würde nichts zeigen, dass der Logger halb geschrieben sein kann.</translation>
    </message>
    <message>
        <source>Interrupted: each logger stops after the command it is running; the verifications running are finished first, so that their records say what the loggers hold: %1.</source>
        <translation>Unterbrochen: Jeder Logger hält nach dem Befehl an, den er gerade ausführt; laufende Prüfungen werden zuerst zu Ende geführt, damit ihre Einträge sagen, was die Logger enthalten: %1.</translation>
    </message>
    <message>
        <source>Interrupted again: the program ends now, without waiting for the loggers.</source>
        <translation>Erneut unterbrochen: Das Programm endet jetzt, ohne auf die Logger zu warten.</translation>
    </message>
</context>
<context>
    <name>CertificateVerb</name>
    <message>
        <source>The record, by the number history lists.</source>
        <translation>Der Eintrag, mit der Nummer, die history auflistet.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>The PDF file to write.</source>
        <translation>Die zu schreibende PDF-Datei.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>a record as a one-page PDF</source>
        <translation>ein Eintrag als einseitiges PDF</translation>
    </message>
    <message>
        <source>certificate needs --record ID, the number history lists.</source>
        <translation>certificate braucht --record ID, die Nummer, die history auflistet.</translation>
    </message>
    <message>
        <source>certificate needs --out FILE.pdf.</source>
        <translation>certificate braucht --out DATEI.pdf.</translation>
    </message>
</context>
<context>
    <name>ChainReport</name>
    <message>
        <source>The %1 records of station %2 are intact.</source>
        <translation>Die %1 Einträge der Station %2 sind unversehrt.</translation>
    </message>
    <message>
        <source>Record %1 (number %2 of station %3) was changed after it was written.</source>
        <translation>Eintrag %1 (Nummer %2 der Station %3) wurde nach dem Schreiben verändert.</translation>
    </message>
    <message>
        <source>Record number %1 of station %2 was removed; it stood before record %3.</source>
        <translation>Eintrag Nummer %1 der Station %2 wurde entfernt; er stand vor Eintrag %3.</translation>
    </message>
    <message>
        <source>Records number %1 to %2 of station %3 were removed; they stood before record %4.</source>
        <translation>Die Einträge Nummer %1 bis %2 der Station %3 wurden entfernt; sie standen vor Eintrag %4.</translation>
    </message>
    <message>
        <source>Record %1 (number %2 of station %3) was inserted: it is not part of the chain.</source>
        <translation>Eintrag %1 (Nummer %2 der Station %3) wurde eingefügt: Er gehört nicht zur Kette.</translation>
    </message>
    <message>
        <source>Record %1 of station %2 does not follow record %3: one of them was changed or inserted.</source>
        <translation>Eintrag %1 der Station %2 schließt nicht an Eintrag %3 an: Einer der beiden wurde verändert oder eingefügt.</translation>
    </message>
    <message>
        <source>The records of station %1 could not be read: %2</source>
        <translation>Die Einträge der Station %1 konnten nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 takes no further arguments; options begin with &quot;--&quot;.</source>
        <translation>%1 nimmt keine weiteren Argumente; Optionen beginnen mit „--“.</translation>
    </message>
    <message>
        <source>Usage: %1 %2 [options]</source>
        <translation>Aufruf: %1 %2 [Optionen]</translation>
    </message>
    <message>
        <source>--format takes text, json or csv.</source>
        <translation>--format nimmt text, json oder csv.</translation>
    </message>
    <message>
        <source>--format takes text or json.</source>
        <translation>--format nimmt text oder json.</translation>
    </message>
    <message>
        <source>--serial names one logger; give --port several times for several.</source>
        <translation>--serial nennt einen Logger; für mehrere geben Sie --port mehrmals an.</translation>
    </message>
    <message>
        <source>--port and --serial need a value.</source>
        <translation>--port und --serial brauchen einen Wert.</translation>
    </message>
    <message>
        <source>--password-file needs a file name.</source>
        <translation>--password-file braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>%1 needs --preset FILE.</source>
        <translation>%1 braucht --preset DATEI.</translation>
    </message>
    <message>
        <source>Give --time-server HOST or --no-time, not both.</source>
        <translation>Geben Sie --time-server HOST oder --no-time an, nicht beides.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Output as human text (default), as JSON lines for scripts, or (history) as CSV.</source>
        <translation>Ausgabe als lesbarer Text (Vorgabe), als JSON-Zeilen für Skripte oder (history) als CSV.</translation>
    </message>
    <message>
        <source>text|json</source>
        <translation>text|json</translation>
    </message>
    <message>
        <source>Print the diagnostic log (the exchanges with the loggers) on the error output.</source>
        <translation>Das Diagnoseprotokoll (den Austausch mit den Loggern) auf der Fehlerausgabe ausgeben.</translation>
    </message>
    <message>
        <source>The logger on this serial port (any path, a pseudo-terminal too); give it again for more.</source>
        <translation>Der Logger an dieser seriellen Schnittstelle (jeder Pfad, auch ein Pseudoterminal); für weitere erneut angeben.</translation>
    </message>
    <message>
        <source>path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>The logger with this serial number.</source>
        <translation>Der Logger mit dieser Seriennummer.</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Every logger attached, side by side.</source>
        <translation>Alle angeschlossenen Logger, nebeneinander.</translation>
    </message>
    <message>
        <source>Unlock locked loggers with the password on the first line of this file (readable by you only). Otherwise VELMORA_PASSWORD, or a question on the terminal.</source>
        <translation>Gesperrte Logger mit dem Passwort aus der ersten Zeile dieser Datei entsperren (nur für Sie lesbar). Sonst VELMORA_PASSWORD oder eine Frage im Terminal.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>The preset file (.vpr) to write or compare.</source>
        <translation>Die Vorlagendatei (.vpr), die geschrieben oder verglichen wird.</translation>
    </message>
    <message>
        <source>Change one preset key for this run, in the preset&apos;s own form (samplet=900, sender=ACME, type=Air...); repeat for more.</source>
        <translation>Einen Vorlagenschlüssel für diesen Lauf ändern, in der Form der Vorlage (samplet=900, sender=ACME, type=Air...); für weitere wiederholen.</translation>
    </message>
    <message>
        <source>key=value</source>
        <translation>schlüssel=wert</translation>
    </message>
    <message>
        <source>Start without asking (needed when no terminal can be asked).</source>
        <translation>Ohne Rückfrage starten (nötig, wenn kein Terminal gefragt werden kann).</translation>
    </message>
    <message>
        <source>Set the clocks by this time server instead of the settings&apos; choice.</source>
        <translation>Die Uhren nach diesem Zeitserver stellen statt nach der Wahl in den Einstellungen.</translation>
    </message>
    <message>
        <source>host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Leave the loggers&apos; clocks and time zones alone; records use this computer&apos;s clock.</source>
        <translation>Uhren und Zeitzonen der Logger unverändert lassen; die Einträge nutzen die Uhr dieses Computers.</translation>
    </message>
    <message>
        <source>A password is never taken on the command line, where every user of this computer can read it: use --password-file FILE, the environment variable VELMORA_PASSWORD or the question on the terminal.</source>
        <translation>Ein Passwort wird nie auf der Befehlszeile angenommen, wo jeder Benutzer dieses Computers es lesen kann: Nutzen Sie --password-file DATEI, die Umgebungsvariable VELMORA_PASSWORD oder die Frage im Terminal.</translation>
    </message>
    <message>
        <source>Name a command.</source>
        <translation>Nennen Sie einen Befehl.</translation>
    </message>
    <message>
        <source>Name a command before the options.</source>
        <translation>Nennen Sie den Befehl vor den Optionen.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Unbekannter Befehl „%1“.</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>The settings file, which also says where the configuration records are kept (default: vlconf in the working directory, as the window has it).</source>
        <translation>Die Einstellungsdatei, die auch sagt, wo die Konfigurationseinträge liegen (Vorgabe: vlconf im Arbeitsverzeichnis, wie beim Fenster).</translation>
    </message>
    <message>
        <source>Give one kind of target: --port (several times if need be) or --all, or --serial.</source>
        <translation>Geben Sie eine Art von Ziel an: --port (bei Bedarf mehrmals) oder --all, oder --serial.</translation>
    </message>
    <message>
        <source>Wait longer for each reply (the slow reply windows, as the setting disablefast=1 gives them): for a busy computer, on which late replies fail reads and writes.</source>
        <translation>Auf jede Antwort länger warten (die langsamen Antwortfenster, wie die Einstellung disablefast=1 sie gibt): für einen ausgelasteten Rechner, auf dem verspätete Antworten Lese- und Schreibvorgänge scheitern lassen.</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options]</source>
        <translation>Aufruf: %1 &lt;Befehl&gt; [Optionen]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>A target is --port PATH (repeatable), --serial SERIAL or --all (with --port: those ports besides); without one, the only logger attached. Two paths to one device are one logger, worked on once.
--settings FILE names the settings, and with them the records (default: vlconf in the working directory).
Exit status: 0 all succeeded, 1 a logger failed, 2 usage error, 3 a logger holds other values than written, 4 a logger stayed locked.
&quot;%1 &lt;command&gt; --help&quot; lists the options of a command.</source>
        <translation>Ein Ziel ist --port PFAD (wiederholbar), --serial SERIENNUMMER oder --all (mit --port: diese Schnittstellen dazu); ohne Ziel der einzige angeschlossene Logger. Zwei Pfade zu einem Gerät sind ein Logger, der einmal bearbeitet wird.
--settings DATEI nennt die Einstellungen und mit ihnen die Einträge (Vorgabe: vlconf im Arbeitsverzeichnis).
Exit-Status: 0 alles gelungen, 1 ein Logger ist gescheitert, 2 Aufruffehler, 3 ein Logger hält andere Werte als geschrieben, 4 ein Logger blieb gesperrt.
„%1 &lt;Befehl&gt; --help“ listet die Optionen eines Befehls.</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>verbinden</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>lesen</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>schreiben</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>prüfen</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>starten</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>gescheitert</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>(record %1)</source>
        <translation>(Eintrag %1)</translation>
    </message>
    <message>
        <source>%1: wanted %2, found %3</source>
        <translation>%1: gewünscht %2, vorgefunden %3</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>SCHNITTSTELLE</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>SERIENNUMMER</translation>
    </message>
    <message>
        <source>FIRMWARE</source>
        <translation>FIRMWARE</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>ART</translation>
    </message>
    <message>
        <source>STATE</source>
        <translation>ZUSTAND</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>BATTERIE</translation>
    </message>
    <message>
        <source>(locked)</source>
        <translation>(gesperrt)</translation>
    </message>
    <message>
        <source>locked, %1</source>
        <translation>gesperrt, %1</translation>
    </message>
    <message>
        <source>low</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>good</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>ERGEBNIS</translation>
    </message>
    <message>
        <source>MISMATCHED</source>
        <translation>ABWEICHEND</translation>
    </message>
    <message>
        <source>No logger is attached.</source>
        <translation>Es ist kein Logger angeschlossen.</translation>
    </message>
    <message>
        <source>Interrupted.</source>
        <translation>Unterbrochen.</translation>
    </message>
    <message>
        <source>Left half-written, write them again: %1.</source>
        <translation>Halb geschrieben geblieben, bitte erneut schreiben: %1.</translation>
    </message>
    <message>
        <source>Unchanged: %1.</source>
        <translation>Unverändert: %1.</translation>
    </message>
    <message>
        <source>(records %1)</source>
        <translation>(Einträge %1)</translation>
    </message>
</context>
<context>
    <name>ConfigurationCertificate</name>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Hardware-Revision</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Time source</source>
        <translation>Zeitquelle</translation>
    </message>
    <message>
        <source>Tool version</source>
        <translation>Version des Programms</translation>
    </message>
    <message>
        <source>What was done</source>
        <translation>Was getan wurde</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Wie geschrieben</translation>
    </message>
    <message>
        <source>As read</source>
        <translation>Wie gelesen</translation>
    </message>
    <message>
        <source>Read back</source>
        <translation>Rückgelesen</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>%1, number %2 of station %3</source>
        <translation>%1, Nummer %2 der Station %3</translation>
    </message>
    <message>
        <source>Record identifier</source>
        <translation>Kennung des Eintrags</translation>
    </message>
    <message>
        <source>Hash (SHA-256)</source>
        <translation>Hash (SHA-256)</translation>
    </message>
    <message>
        <source>not given yet: the record waits for the records server</source>
        <translation>noch nicht vergeben: Der Eintrag wartet auf den Protokollserver</translation>
    </message>
    <message>
        <source>Previous record&apos;s hash</source>
        <translation>Hash des vorigen Eintrags</translation>
    </message>
    <message>
        <source>(none: the station&apos;s first record)</source>
        <translation>(keiner: der erste Eintrag der Station)</translation>
    </message>
    <message>
        <source>Issued %1 with Velmora Configuration Tool %2.</source>
        <translation>Ausgestellt am %1 mit Velmora Configuration Tool %2.</translation>
    </message>
    <message>
        <source>Tamper evidence</source>
        <translation>Manipulationsnachweis</translation>
    </message>
    <message>
        <source>Configuration certificate</source>
        <translation>Konfigurationszertifikat</translation>
    </message>
    <message>
        <source>Logger %1, configured with Velmora Configuration Tool</source>
        <translation>Logger %1, konfiguriert mit Velmora Configuration Tool</translation>
    </message>
    <message>
        <source>The certificate could not be written to %1: %2</source>
        <translation>Das Zertifikat konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>das PDF konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>The configuration was written and read back from the logger as written.</source>
        <translation>Die Konfiguration wurde geschrieben und wie geschrieben vom Logger zurückgelesen.</translation>
    </message>
    <message>
        <source>The configuration was read back from the logger as it was compared.</source>
        <translation>Die Konfiguration wurde so vom Logger zurückgelesen, wie sie verglichen wurde.</translation>
    </message>
    <message>
        <source>Not verified: the logger reads back settings other than those written.</source>
        <translation>Nicht verifiziert: Der Logger liest andere Einstellungen zurück als die geschriebenen.</translation>
    </message>
    <message>
        <source>Not verified: the read-back of the configuration did not complete.</source>
        <translation>Nicht verifiziert: Das Zurücklesen der Konfiguration wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Not verified: the configuration was written but not read back.</source>
        <translation>Nicht verifiziert: Die Konfiguration wurde geschrieben, aber nicht zurückgelesen.</translation>
    </message>
    <message>
        <source>Not verified: no write or read-back of this configuration is recorded.</source>
        <translation>Nicht verifiziert: Zu dieser Konfiguration ist weder ein Schreiben noch ein Zurücklesen aufgezeichnet.</translation>
    </message>
    <message>
        <source>Not verified: the write of the configuration did not complete.</source>
        <translation>Nicht verifiziert: Das Schreiben der Konfiguration wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Configured and verified by</source>
        <translation>Konfiguriert und verifiziert von</translation>
    </message>
    <message>
        <source>Verified by</source>
        <translation>Verifiziert von</translation>
    </message>
    <message>
        <source>Configured by (not verified)</source>
        <translation>Konfiguriert von (nicht verifiziert)</translation>
    </message>
    <message>
        <source>Recorded by (not verified)</source>
        <translation>Aufgezeichnet von (nicht verifiziert)</translation>
    </message>
    <message>
        <source>Time and clock</source>
        <translation>Zeit und Uhr</translation>
    </message>
    <message>
        <source>The records hold no configuration of the logger.</source>
        <translation>Die Einträge enthalten keine Konfiguration des Loggers.</translation>
    </message>
    <message>
        <source>The configuration was not read back from the logger after it was written.</source>
        <translation>Die Konfiguration wurde nach dem Schreiben nicht vom Logger zurückgelesen.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>The records show no start of the logger with this tool after this configuration.</source>
        <translation>Die Einträge zeigen nach dieser Konfiguration keinen Start des Loggers mit diesem Programm.</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Aufzeichnung gestartet</translation>
    </message>
    <message>
        <source>Start attempted</source>
        <translation>Start versucht</translation>
    </message>
    <message>
        <source>Site or company</source>
        <translation>Standort oder Firma</translation>
    </message>
    <message>
        <source>(not set in the settings)</source>
        <translation>(in den Einstellungen nicht angegeben)</translation>
    </message>
    <message>
        <source>Station and user</source>
        <translation>Station und Benutzer</translation>
    </message>
    <message>
        <source>%1, operating-system user %2</source>
        <translation>%1, Betriebssystembenutzer %2</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Velmora Configuration Tool %1</source>
        <translation>Velmora Configuration Tool %1</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>Each hash covers every detail of its record and the records of the station before it. The history of the Velmora Configuration Tool shows the same hash for the record as long as nothing was changed.</source>
        <translation>Jeder Hash umfasst jede Angabe seines Eintrags und die Einträge der Station davor. Der Verlauf des Velmora Configuration Tool zeigt für den Eintrag denselben Hash, solange nichts geändert wurde.</translation>
    </message>
    <message>
        <source>Configuration record — NOT VERIFIED</source>
        <translation>Konfigurationsprotokoll — NICHT VERIFIZIERT</translation>
    </message>
    <message>
        <source>the PDF could not be continued</source>
        <translation>das PDF konnte nicht fortgesetzt werden</translation>
    </message>
    <message>
        <source>%1, logger %2 · Velmora Configuration Tool %3 · Page %4 of %5</source>
        <translation>%1, Logger %2 · Velmora Configuration Tool %3 · Seite %4 von %5</translation>
    </message>
</context>
<context>
    <name>ConfigurationWords</name>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Hardware-Revision</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Clock of the logger</source>
        <translation>Uhr des Loggers</translation>
    </message>
    <message>
        <source>Time zone of the logger</source>
        <translation>Zeitzone des Loggers</translation>
    </message>
    <message>
        <source>Sampling time</source>
        <translation>Messintervall</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Startverzögerung</translation>
    </message>
    <message>
        <source>Minimum temperature</source>
        <translation>Mindesttemperatur</translation>
    </message>
    <message>
        <source>Maximum temperature</source>
        <translation>Höchsttemperatur</translation>
    </message>
    <message>
        <source>allowed</source>
        <translation>erlaubt</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Shipment type</source>
        <translation>Versandart</translation>
    </message>
    <message>
        <source>Automatic START</source>
        <translation>Automatischer START</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Automatic STOP</source>
        <translation>Automatischer STOP</translation>
    </message>
    <message>
        <source>Last reset</source>
        <translation>Letzter Reset</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>low</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>good</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>Password for configuration</source>
        <translation>Passwort für die Konfiguration</translation>
    </message>
    <message>
        <source>required</source>
        <translation>verlangt</translation>
    </message>
    <message>
        <source>not required</source>
        <translation>nicht verlangt</translation>
    </message>
    <message>
        <source>every time</source>
        <translation>bei jedem Zugriff</translation>
    </message>
    <message>
        <source>the first time only</source>
        <translation>nur beim ersten Zugriff</translation>
    </message>
    <message>
        <source>Password for the reports</source>
        <translation>Passwort für die Berichte</translation>
    </message>
    <message>
        <source>START with the button</source>
        <translation>START über die Taste</translation>
    </message>
    <message>
        <source>START with this tool</source>
        <translation>START über dieses Programm</translation>
    </message>
    <message>
        <source>STOP with the button</source>
        <translation>STOP über die Taste</translation>
    </message>
    <message>
        <source>STOP when plugged into USB</source>
        <translation>STOP beim Anschließen an USB</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>only after STOP</source>
        <translation>nur nach dem STOP</translation>
    </message>
    <message>
        <source>at any time</source>
        <translation>jederzeit</translation>
    </message>
    <message>
        <source>Policies word</source>
        <translation>Richtlinienwort</translation>
    </message>
    <message>
        <source>%1 (set from the reference time)</source>
        <translation>%1 (nach der Referenzzeit gestellt)</translation>
    </message>
    <message>
        <source>No read-back comparison was recorded.</source>
        <translation>Es wurde kein Vergleich durch Rücklesen aufgezeichnet.</translation>
    </message>
    <message>
        <source>All %1 checked settings read back as written.</source>
        <translation>Alle %1 geprüften Einstellungen wurden wie geschrieben zurückgelesen.</translation>
    </message>
    <message>
        <source>%1 of %2 checked settings read back differently: %3.</source>
        <translation>%1 von %2 geprüften Einstellungen wurden anders zurückgelesen: %3.</translation>
    </message>
    <message>
        <source>Policies</source>
        <translation>Richtlinien</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>read back as written</source>
        <translation>wie geschrieben zurückgelesen</translation>
    </message>
    <message>
        <source>read back as %1</source>
        <translation>zurückgelesen als %1</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>nicht gelesen</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Zeichnet auf</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>the computer&apos;s clock (no time server was used)</source>
        <translation>die Uhr des Computers (es wurde kein Zeitserver verwendet)</translation>
    </message>
    <message>
        <source>time server %1</source>
        <translation>Zeitserver %1</translation>
    </message>
    <message>
        <source>stratum %1</source>
        <translation>Stratum %1</translation>
    </message>
    <message>
        <source>the computer&apos;s clock was exact</source>
        <translation>die Uhr des Computers ging genau</translation>
    </message>
    <message>
        <source>the computer&apos;s clock was %1 ms behind</source>
        <translation>die Uhr des Computers ging %1 ms nach</translation>
    </message>
    <message>
        <source>the computer&apos;s clock was %1 ms ahead</source>
        <translation>die Uhr des Computers ging %1 ms vor</translation>
    </message>
    <message>
        <source>set (changed)</source>
        <translation>gesetzt (geändert)</translation>
    </message>
    <message>
        <source>set (unchanged)</source>
        <translation>gesetzt (unverändert)</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>entfernt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>not allowed</source>
        <translation>nicht erlaubt</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Button lock</source>
        <translation>Tastensperre</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Not checkable by read-back: %1.</source>
        <translation>Nicht durch Zurücklesen prüfbar: %1.</translation>
    </message>
    <message>
        <source>not checkable by read-back</source>
        <translation>nicht durch Zurücklesen prüfbar</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Unbekannt (%1)</translation>
    </message>
    <message>
        <source>No setting could be checked by read-back.</source>
        <translation>Keine Einstellung konnte durch Zurücklesen geprüft werden.</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>angenommen</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>Temperature range</source>
        <translation>Temperaturbereich</translation>
    </message>
    <message>
        <source>Commit of the texts</source>
        <translation>Übernahme der Texte</translation>
    </message>
    <message>
        <source>The logger acknowledged none of the settings written.</source>
        <translation>Der Logger hat keine der geschriebenen Einstellungen bestätigt.</translation>
    </message>
    <message>
        <source>The logger acknowledged: %1.</source>
        <translation>Der Logger hat bestätigt: %1.</translation>
    </message>
    <message>
        <source>The write was stopped after that.</source>
        <translation>Danach wurde das Schreiben angehalten.</translation>
    </message>
    <message>
        <source>%1 (command &quot;%2&quot;)</source>
        <translation>%1 (Befehl „%2“)</translation>
    </message>
    <message>
        <source>It stopped at %1: the logger answered &quot;%2&quot;.</source>
        <translation>Angehalten beim Schritt %1: Der Logger antwortete „%2“.</translation>
    </message>
    <message>
        <source>It stopped at %1: no answer.</source>
        <translation>Angehalten beim Schritt %1: keine Antwort.</translation>
    </message>
    <message>
        <source>It stopped at %1: the logger was disconnected.</source>
        <translation>Angehalten beim Schritt %1: Der Logger wurde getrennt.</translation>
    </message>
    <message>
        <source>It stopped at %1: its value cannot be sent.</source>
        <translation>Angehalten beim Schritt %1: Sein Wert lässt sich nicht senden.</translation>
    </message>
    <message>
        <source>It stopped at %1.</source>
        <translation>Angehalten beim Schritt %1.</translation>
    </message>
    <message>
        <source>Write begun</source>
        <translation>Schreiben begonnen</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>Quickstart Guide</source>
        <translation>Schnellstartanleitung</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>The records cannot be listed: %1</source>
        <translation>Die Einträge können nicht aufgelistet werden: %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>SERIENNUMMER</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>VORGANG</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>ERGEBNIS</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>STATION</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>BENUTZER</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>MELDUNG</translation>
    </message>
    <message>
        <source>No records.</source>
        <translation>Keine Einträge.</translation>
    </message>
    <message>
        <source>A certificate needs the graphics library&apos;s application object.</source>
        <translation>Ein Zertifikat braucht das Anwendungsobjekt der Grafikbibliothek.</translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>Die Einträge können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>There is no record %1; &quot;history&quot; lists them.</source>
        <translation>Es gibt keinen Eintrag %1; „history“ listet sie auf.</translation>
    </message>
    <message>
        <source>The certificate cannot be written: %1</source>
        <translation>Das Zertifikat kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The certificate of record %1 (%2) is in %3.</source>
        <translation>Das Zertifikat zu Eintrag %1 (%2) steht in %3.</translation>
    </message>
    <message>
        <source>The configuration of record %1 (%2) was not verified; its record is in %3.</source>
        <translation>Die Konfiguration von Eintrag %1 (%2) wurde nicht verifiziert; ihr Protokoll ist in %3.</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Configuration History</source>
        <translation>Konfigurationsverlauf</translation>
    </message>
    <message>
        <source>&amp;Serial:</source>
        <translation>&amp;Seriennummer:</translation>
    </message>
    <message>
        <source>All loggers</source>
        <translation>Alle Logger</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>T&amp;o:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Checks that no record was changed, removed or inserted since it was written</source>
        <translation>Prüft, dass seit dem Schreiben kein Eintrag verändert, entfernt oder eingefügt wurde</translation>
    </message>
    <message>
        <source>&amp;Check the records</source>
        <translation>Einträge &amp;prüfen</translation>
    </message>
    <message>
        <source>Saves the records the filter selects as comma-separated values</source>
        <translation>Speichert die vom Filter gewählten Einträge als kommagetrennte Werte</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Saves a PDF certificate of the selected record</source>
        <translation>Speichert ein PDF-Zertifikat des gewählten Eintrags</translation>
    </message>
    <message>
        <source>Cer&amp;tificate...</source>
        <translation>Zer&amp;tifikat...</translation>
    </message>
    <message>
        <source>All dates</source>
        <translation>Alle Daten</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>The last 7 days</source>
        <translation>Die letzten 7 Tage</translation>
    </message>
    <message>
        <source>The last 30 days</source>
        <translation>Die letzten 30 Tage</translation>
    </message>
    <message>
        <source>Between two dates</source>
        <translation>Zwischen zwei Daten</translation>
    </message>
    <message>
        <source>The record could not be read: %1</source>
        <translation>Der Eintrag konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>er ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Record %1, number %2 of station %3</source>
        <translation>Eintrag %1, Nummer %2 der Station %3</translation>
    </message>
    <message>
        <source>Time: %1 (%2)</source>
        <translation>Zeit: %1 (%2)</translation>
    </message>
    <message>
        <source>Time source: %1</source>
        <translation>Zeitquelle: %1</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>Benutzer: %1</translation>
    </message>
    <message>
        <source>Tool version: %1</source>
        <translation>Version des Programms: %1</translation>
    </message>
    <message>
        <source>Logger: %1, firmware %2, %3, state: %4</source>
        <translation>Logger: %1, Firmware %2, %3, Zustand: %4</translation>
    </message>
    <message>
        <source>Action: %1, outcome: %2</source>
        <translation>Vorgang: %1, Ergebnis: %2</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Meldung: %1</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Passwort: %1</translation>
    </message>
    <message>
        <source>Read-back: %1</source>
        <translation>Rücklesen: %1</translation>
    </message>
    <message>
        <source>Hash: %1</source>
        <translation>Hash: %1</translation>
    </message>
    <message>
        <source>not given yet (waiting for the server)</source>
        <translation>noch nicht vergeben (wartet auf den Server)</translation>
    </message>
    <message>
        <source>Previous record&apos;s hash: %1</source>
        <translation>Hash des vorigen Eintrags: %1</translation>
    </message>
    <message>
        <source>The configuration records cannot be shown: %1</source>
        <translation>Das Konfigurationsprotokoll kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>The records could not be read: %1</source>
        <translation>Die Einträge konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>There are no configuration records yet.</source>
        <translation>Es gibt noch keine Einträge im Konfigurationsprotokoll.</translation>
    </message>
    <message>
        <source>No record matches the filter.</source>
        <translation>Kein Eintrag entspricht dem Filter.</translation>
    </message>
    <message>
        <source>The newest %1 records are listed; older ones follow as you scroll down.</source>
        <translation>Die neuesten %1 Einträge sind aufgeführt; ältere folgen beim Blättern nach unten.</translation>
    </message>
    <message>
        <source>1 record.</source>
        <translation>1 Eintrag.</translation>
    </message>
    <message>
        <source>%1 records.</source>
        <translation>%1 Einträge.</translation>
    </message>
    <message>
        <source>There are no records to check yet.</source>
        <translation>Es gibt noch keine Einträge zu prüfen.</translation>
    </message>
    <message>
        <source>No record was changed, removed or inserted since it was written.</source>
        <translation>Seit dem Schreiben wurde kein Eintrag verändert, entfernt oder eingefügt.</translation>
    </message>
    <message>
        <source>The check found records that are not as they were written:</source>
        <translation>Die Prüfung hat Einträge gefunden, die nicht mehr so sind, wie sie geschrieben wurden:</translation>
    </message>
    <message>
        <source>Export the configuration history</source>
        <translation>Konfigurationsverlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>1 record was exported to %1.</source>
        <translation>1 Eintrag wurde nach %1 exportiert.</translation>
    </message>
    <message>
        <source>%1 records were exported to %2.</source>
        <translation>%1 Einträge wurden nach %2 exportiert.</translation>
    </message>
    <message>
        <source>Save the configuration certificate</source>
        <translation>Konfigurationszertifikat speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Zertifikat</translation>
    </message>
    <message>
        <source>The certificate of record %1 was saved to %2.</source>
        <translation>Das Zertifikat des Eintrags %1 wurde in %2 gespeichert.</translation>
    </message>
    <message>
        <source>Settings the write changed are shown in bold on a coloured background.</source>
        <translation>Vom Schreiben geänderte Einstellungen sind fett auf farbigem Hintergrund dargestellt.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>The records of the configuration could not be read: %1</source>
        <translation>Die Einträge der Konfiguration konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Write: %1</source>
        <translation>Schreiben: %1</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>HistoryVerb</name>
    <message>
        <source>Only records from this date (2026-05-01, local midnight) or moment (2026-05-01T08:00:00Z) on.</source>
        <translation>Nur Einträge ab diesem Datum (2026-05-01, Mitternacht Ortszeit) oder Zeitpunkt (2026-05-01T08:00:00Z).</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Check that no record was changed, removed or inserted, and name the first that was.</source>
        <translation>Prüfen, dass kein Eintrag geändert, entfernt oder eingefügt wurde, und den ersten solchen nennen.</translation>
    </message>
    <message>
        <source>the configuration records, and their check (--verify)</source>
        <translation>die Konfigurationseinträge und ihre Prüfung (--verify)</translation>
    </message>
    <message>
        <source>--since takes a date such as 2026-05-01, or a date and time such as 2026-05-01T08:00:00Z.</source>
        <translation>--since nimmt ein Datum wie 2026-05-01 oder Datum und Uhrzeit wie 2026-05-01T08:00:00Z.</translation>
    </message>
    <message>
        <source>--verify checks every record; it takes neither --serial, --since nor --format csv.</source>
        <translation>--verify prüft jeden Eintrag; es nimmt weder --serial noch --since noch --format csv.</translation>
    </message>
</context>
<context>
    <name>ListVerb</name>
    <message>
        <source>the loggers attached: port, serial, firmware, kind, state, battery</source>
        <translation>die angeschlossenen Logger: Schnittstelle, Seriennummer, Firmware, Art, Zustand, Batterie</translation>
    </message>
</context>
<context>
    <name>LoggerJob</name>
    <message>
        <source>Interrupted before connecting: the logger is unchanged.</source>
        <translation>Vor dem Verbinden unterbrochen: Der Logger ist unverändert.</translation>
    </message>
    <message>
        <source>No logger is attached.</source>
        <translation>Es ist kein Logger angeschlossen.</translation>
    </message>
    <message>
        <source>No logger answers on this port.</source>
        <translation>An dieser Schnittstelle antwortet kein Logger.</translation>
    </message>
    <message>
        <source>No attached logger has this serial number.</source>
        <translation>Kein angeschlossener Logger hat diese Seriennummer.</translation>
    </message>
    <message>
        <source>Locked loggers do not tell theirs: %1; name one with --port.</source>
        <translation>Gesperrte Logger nennen ihre nicht: %1; geben Sie einen mit --port an.</translation>
    </message>
    <message>
        <source>The logger&apos;s clock cannot be right (a single-use logger more than 48 hours off the reference): it is refused.</source>
        <translation>Die Uhr des Loggers kann nicht stimmen (ein Einweg-Logger mehr als 48 Stunden neben der Referenz): Er wird abgelehnt.</translation>
    </message>
    <message>
        <source>The logger did not answer the password.</source>
        <translation>Der Logger hat auf das Passwort nicht geantwortet.</translation>
    </message>
    <message>
        <source>The logger is locked and refused the password.</source>
        <translation>Der Logger ist gesperrt und hat das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The logger is locked, and no password was given (--password-file, VELMORA_PASSWORD or the terminal).</source>
        <translation>Der Logger ist gesperrt, und es wurde kein Passwort angegeben (--password-file, VELMORA_PASSWORD oder das Terminal).</translation>
    </message>
    <message>
        <source>The logger did not tell whether it is locked.</source>
        <translation>Der Logger hat nicht mitgeteilt, ob er gesperrt ist.</translation>
    </message>
    <message>
        <source>The logger is in the FINISHED state: unlocked, it offers its reports and is not configured.</source>
        <translation>Der Logger ist im Zustand FINISHED: Entsperrt bietet er seine Berichte an und wird nicht konfiguriert.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the read.</source>
        <translation>Der Logger wurde während des Lesens getrennt.</translation>
    </message>
    <message>
        <source>Interrupted while reading: the logger is unchanged.</source>
        <translation>Beim Lesen unterbrochen: Der Logger ist unverändert.</translation>
    </message>
    <message>
        <source>The read failed: the logger did not answer every query.</source>
        <translation>Das Lesen ist gescheitert: Der Logger hat nicht jede Abfrage beantwortet.</translation>
    </message>
    <message>
        <source>Read.</source>
        <translation>Gelesen.</translation>
    </message>
    <message>
        <source>The logger did not answer every query.</source>
        <translation>Der Logger hat nicht jede Abfrage beantwortet.</translation>
    </message>
    <message>
        <source>Interrupted before writing: the logger is unchanged.</source>
        <translation>Vor dem Schreiben unterbrochen: Der Logger ist unverändert.</translation>
    </message>
    <message>
        <source>Nothing was written: the logger is recording or has finished.</source>
        <translation>Nichts wurde geschrieben: Der Logger zeichnet auf oder ist fertig.</translation>
    </message>
    <message>
        <source>Nothing was written: the automatic START/STOP dates are outdated or do not fit the logger&apos;s clock.</source>
        <translation>Nichts wurde geschrieben: Die automatischen START/STOP-Daten sind veraltet oder passen nicht zur Uhr des Loggers.</translation>
    </message>
    <message>
        <source>Not started, because the write did not verify.</source>
        <translation>Nicht gestartet, weil das Schreiben die Prüfung nicht bestanden hat.</translation>
    </message>
    <message>
        <source>Interrupted before comparing.</source>
        <translation>Vor dem Vergleichen unterbrochen.</translation>
    </message>
    <message>
        <source>Interrupted before starting: written and verified, not started.</source>
        <translation>Vor dem Starten unterbrochen: geschrieben und geprüft, nicht gestartet.</translation>
    </message>
    <message>
        <source>Interrupted before starting: not started.</source>
        <translation>Vor dem Starten unterbrochen: nicht gestartet.</translation>
    </message>
    <message>
        <source>Not started: the question was answered no.</source>
        <translation>Nicht gestartet: Die Frage wurde mit Nein beantwortet.</translation>
    </message>
    <message>
        <source>If the loggers answer late (a busy computer), try again with --slow, or set disablefast=1 in the settings.</source>
        <translation>Wenn die Logger verspätet antworten (ein ausgelasteter Rechner), versuchen Sie es erneut mit --slow, oder setzen Sie disablefast=1 in den Einstellungen.</translation>
    </message>
    <message>
        <source>It is left half-written: write it again once it is back.</source>
        <translation>Er ist halb geschrieben geblieben: Schreiben Sie ihn erneut, sobald er wieder da ist.</translation>
    </message>
    <message>
        <source>Not started: the last write to this logger did not complete: write it again before starting (or give --force).</source>
        <translation>Nicht gestartet: Das letzte Schreiben in diesen Logger war nicht vollständig: Schreiben Sie ihn erneut, bevor Sie ihn starten (oder geben Sie --force an).</translation>
    </message>
</context>
<context>
    <name>LoggerSession</name>
    <message>
        <source>Written and verified: the logger holds every value written.</source>
        <translation>Geschrieben und geprüft: Der Logger enthält jeden geschriebenen Wert.</translation>
    </message>
    <message>
        <source>Written (not verified).</source>
        <translation>Geschrieben (nicht geprüft).</translation>
    </message>
    <message>
        <source>Written, but the logger holds other values: %1.</source>
        <translation>Geschrieben, aber der Logger enthält andere Werte: %1.</translation>
    </message>
    <message>
        <source>Written, but reading it back failed: nothing is verified.</source>
        <translation>Geschrieben, aber das Zurücklesen ist fehlgeschlagen: Nichts ist geprüft.</translation>
    </message>
    <message>
        <source>Write incomplete: these report texts were not written: %1.</source>
        <translation>Schreiben unvollständig: Diese Berichtstexte wurden nicht geschrieben: %1.</translation>
    </message>
    <message>
        <source>Write failed: the logger may hold some of the new values.</source>
        <translation>Schreiben fehlgeschlagen: Der Logger enthält möglicherweise einen Teil der neuen Werte.</translation>
    </message>
    <message>
        <source>Write cancelled: the logger may hold some of the new values.</source>
        <translation>Schreiben abgebrochen: Der Logger enthält möglicherweise einen Teil der neuen Werte.</translation>
    </message>
    <message>
        <source>Written, but the logger was disconnected during the verification.</source>
        <translation>Geschrieben, aber der Logger wurde während der Prüfung getrennt.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the write.</source>
        <translation>Der Logger wurde während des Schreibens getrennt.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Verified: the logger holds every value compared.</source>
        <translation>Geprüft: Der Logger enthält jeden verglichenen Wert.</translation>
    </message>
    <message>
        <source>The logger holds other values: %1.</source>
        <translation>Der Logger enthält andere Werte: %1.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the verification.</source>
        <translation>Der Logger wurde während der Prüfung getrennt.</translation>
    </message>
    <message>
        <source>Verification failed: the logger did not answer.</source>
        <translation>Prüfung fehlgeschlagen: Der Logger hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>Recording started.</source>
        <translation>Aufzeichnung gestartet.</translation>
    </message>
    <message>
        <source>Not started.</source>
        <translation>Nicht gestartet.</translation>
    </message>
    <message>
        <source>Not started: no logger is connected.</source>
        <translation>Nicht gestartet: Es ist kein Logger verbunden.</translation>
    </message>
    <message>
        <source>Not started: the logger is recording or has finished.</source>
        <translation>Nicht gestartet: Der Logger zeichnet auf oder ist fertig.</translation>
    </message>
    <message>
        <source>Not started, because the write did not succeed.</source>
        <translation>Nicht gestartet, weil das Schreiben nicht gelungen ist.</translation>
    </message>
    <message>
        <source>Not started: software START is disabled on this logger.</source>
        <translation>Nicht gestartet: Der START per Software ist auf diesem Logger deaktiviert.</translation>
    </message>
    <message>
        <source>Not started: the logger did not tell whether this tool may start it.</source>
        <translation>Nicht gestartet: Der Logger hat nicht mitgeteilt, ob dieses Programm ihn starten darf.</translation>
    </message>
    <message>
        <source>The logger refused to start.</source>
        <translation>Der Logger hat den Start verweigert.</translation>
    </message>
    <message>
        <source>The logger refused to start: %1</source>
        <translation>Der Logger hat den Start verweigert: %1</translation>
    </message>
    <message>
        <source>The logger was disconnected during the start: whether it started is unknown.</source>
        <translation>Der Logger wurde während des Starts getrennt: Ob er gestartet ist, ist unbekannt.</translation>
    </message>
    <message>
        <source>Written; the next record is its verification.</source>
        <translation>Geschrieben; der nächste Eintrag ist seine Prüfung.</translation>
    </message>
    <message>
        <source>Written and verified: the logger holds every value that can be read back (not checkable by read-back: %1).</source>
        <translation>Geschrieben und geprüft: Der Logger enthält jeden Wert, der sich zurücklesen lässt (nicht durch Zurücklesen prüfbar: %1).</translation>
    </message>
    <message>
        <source>Nothing was written: the reference time lies after 2038-01-19, which the logger&apos;s clock cannot hold.</source>
        <translation>Nichts wurde geschrieben: Die Referenzzeit liegt nach dem 19.01.2038, den die Uhr des Loggers nicht fassen kann.</translation>
    </message>
    <message>
        <source>Verified: the logger holds every value compared (not checkable by read-back: %1).</source>
        <translation>Geprüft: Der Logger enthält jeden verglichenen Wert (nicht durch Zurücklesen prüfbar: %1).</translation>
    </message>
    <message>
        <source>the temperature range</source>
        <translation>dem Temperaturbereich</translation>
    </message>
    <message>
        <source>the time zone</source>
        <translation>der Zeitzone</translation>
    </message>
    <message>
        <source>the clock</source>
        <translation>der Uhr</translation>
    </message>
    <message>
        <source>the sampling time</source>
        <translation>dem Messintervall</translation>
    </message>
    <message>
        <source>the start delay</source>
        <translation>der Startverzögerung</translation>
    </message>
    <message>
        <source>the button lock</source>
        <translation>der Tastensperre</translation>
    </message>
    <message>
        <source>the sender</source>
        <translation>dem Absender</translation>
    </message>
    <message>
        <source>the recipient</source>
        <translation>dem Empfänger</translation>
    </message>
    <message>
        <source>the information</source>
        <translation>den Informationen</translation>
    </message>
    <message>
        <source>the barcode</source>
        <translation>dem Barcode</translation>
    </message>
    <message>
        <source>the shipment type</source>
        <translation>der Versandart</translation>
    </message>
    <message>
        <source>the commit of the texts</source>
        <translation>der Übernahme der Texte</translation>
    </message>
    <message>
        <source>the policies</source>
        <translation>den Richtlinien</translation>
    </message>
    <message>
        <source>the automatic START</source>
        <translation>dem automatischen START</translation>
    </message>
    <message>
        <source>the automatic STOP</source>
        <translation>dem automatischen STOP</translation>
    </message>
    <message>
        <source>the password</source>
        <translation>das Passwort</translation>
    </message>
    <message>
        <source>%1 (command &quot;%2&quot;)</source>
        <translation>%1 (Befehl „%2“)</translation>
    </message>
    <message>
        <source>%1: the logger was disconnected</source>
        <translation>%1: Der Logger wurde getrennt</translation>
    </message>
    <message>
        <source>%1: its value cannot be sent</source>
        <translation>%1: Sein Wert lässt sich nicht senden</translation>
    </message>
    <message>
        <source>%1: the logger answered &quot;%2&quot;</source>
        <translation>%1: Der Logger antwortete „%2“</translation>
    </message>
    <message>
        <source>%1: no answer</source>
        <translation>%1: keine Antwort</translation>
    </message>
    <message>
        <source>Write begun: until the write&apos;s own record follows, the logger may hold part of this configuration.</source>
        <translation>Schreiben begonnen: Bis der Eintrag des Schreibens selbst folgt, enthält der Logger möglicherweise einen Teil dieser Konfiguration.</translation>
    </message>
    <message>
        <source>The record could not be stored.</source>
        <translation>Der Eintrag konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>It stopped at %1.</source>
        <translation>Angehalten bei %1.</translation>
    </message>
    <message>
        <source>Write failed at %1. The logger may hold some of the new values.</source>
        <translation>Schreiben fehlgeschlagen bei %1. Der Logger enthält möglicherweise einen Teil der neuen Werte.</translation>
    </message>
    <message>
        <source>Write cancelled after %1: the logger may hold some of the new values.</source>
        <translation>Schreiben abgebrochen nach %1: Der Logger enthält möglicherweise einen Teil der neuen Werte.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the write, at %1.</source>
        <translation>Der Logger wurde während des Schreibens getrennt, bei %1.</translation>
    </message>
    <message>
        <source>Not started: the last write to this logger did not complete: write it again before starting.</source>
        <translation>Nicht gestartet: Das letzte Schreiben in diesen Logger war nicht vollständig: Schreiben Sie ihn erneut, bevor Sie ihn starten.</translation>
    </message>
    <message>
        <source>Not started: the logger was read again to record what it holds, and that read failed.</source>
        <translation>Nicht gestartet: Der Logger wurde erneut gelesen, um festzuhalten, was er enthält, und dieses Lesen ist gescheitert.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Gerätename: </translation>
    </message>
    <message>
        <source>Firmware Version: </source>
        <translation>Firmware-Version: </translation>
    </message>
    <message>
        <source>Hardware Revision:</source>
        <translation>Hardware-Revision:</translation>
    </message>
    <message>
        <source>Internal ID: </source>
        <translation>Interne ID: </translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Date/time of last reset:</source>
        <translation>Letzter Reset:</translation>
    </message>
    <message>
        <source>Date/time on device:</source>
        <translation>Datum/Uhrzeit am Gerät:</translation>
    </message>
    <message>
        <source>Time Zone on device:</source>
        <translation>Zeitzone am Gerät:</translation>
    </message>
    <message>
        <source>Device Setup</source>
        <translation>Geräteeinrichtung</translation>
    </message>
    <message>
        <source>Sampling time</source>
        <translation>Messintervall</translation>
    </message>
    <message>
        <source>Custom time (minutes):</source>
        <translation>Eigenes Intervall (Minuten):</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Startverzögerung</translation>
    </message>
    <message>
        <source>Custom delay (minutes)</source>
        <translation>Eigene Verzögerung (Minuten)</translation>
    </message>
    <message>
        <source>Report Information (optional)</source>
        <translation>Berichtsinformationen (optional)</translation>
    </message>
    <message>
        <source>Tracking Information (optional)</source>
        <translation>Sendungsverfolgung (optional)</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 Stunden</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 Stunden</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>2°C to 8°C</source>
        <translation>2°C bis 8°C</translation>
    </message>
    <message>
        <source>-10°C to -1°C</source>
        <translation>-10°C bis -1°C</translation>
    </message>
    <message>
        <source>-8°C to -2°C</source>
        <translation>-8°C bis -2°C</translation>
    </message>
    <message>
        <source>2°C to 25°C</source>
        <translation>2°C bis 25°C</translation>
    </message>
    <message>
        <source>15°C to 25°C</source>
        <translation>15°C bis 25°C</translation>
    </message>
    <message>
        <source>15°C to 30°C</source>
        <translation>15°C bis 30°C</translation>
    </message>
    <message>
        <source>-30°C to -15°C</source>
        <translation>-30°C bis -15°C</translation>
    </message>
    <message>
        <source>Connect to device (%1)</source>
        <translation>Mit dem Gerät verbinden (%1)</translation>
    </message>
    <message>
        <source>Write data to device (%1)</source>
        <translation>Daten auf das Gerät schreiben (%1)</translation>
    </message>
    <message>
        <source>Read data from device (%1)</source>
        <translation>Daten vom Gerät lesen (%1)</translation>
    </message>
    <message>
        <source>Start device (%1)</source>
        <translation>Gerät starten (%1)</translation>
    </message>
    <message>
        <source>Load default preset (%1)</source>
        <translation>Standardvorlage laden (%1)</translation>
    </message>
    <message>
        <source>Advanced security and startup options</source>
        <translation>Erweiterte Sicherheits- und Startoptionen</translation>
    </message>
    <message>
        <source>Copy as text...</source>
        <translation>Als Text kopieren...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>There are modifications that were not written to the device.
Do you really wish to exit?</source>
        <translation>Es gibt Änderungen, die nicht auf das Gerät geschrieben wurden.
Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Maximum temperature must be at least
one degree higher than minimum temperature.</source>
        <translation>Die Höchsttemperatur muss mindestens
ein Grad über der Mindesttemperatur liegen.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Velmora Configuration Tool v%1 is available for download.&lt;p&gt;&lt;/p&gt;Updating your current version (v%2.%3.%4) is recommended.&lt;p&gt;&lt;/p&gt;Click Ok to download it.&lt;/center&gt;</source>
        <translation>Velmora Configuration Tool v%1 steht zum Download bereit.&lt;p&gt;&lt;/p&gt;Ein Update Ihrer aktuellen Version (v%2.%3.%4) wird empfohlen.&lt;p&gt;&lt;/p&gt;Klicken Sie auf OK, um die neue Version herunterzuladen.&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update erforderlich</translation>
    </message>
    <message>
        <source>Velmora Configuration Tool v%1 is available for download.&lt;p&gt;&lt;/p&gt;Updating your current version (v%2.%3.%4) is mandatory.&lt;p&gt;&lt;/p&gt;This version contains important changes, so the update &lt;font color=&apos;red&apos;&gt;must&lt;/font&gt; be performed.&lt;p&gt;&lt;/p&gt;Click Ok to download it, or Cancel to quit the application.&lt;/center&gt;</source>
        <translation>Velmora Configuration Tool v%1 steht zum Download bereit.&lt;p&gt;&lt;/p&gt;Ein Update Ihrer aktuellen Version (v%2.%3.%4) ist zwingend erforderlich.&lt;p&gt;&lt;/p&gt;Diese Version enthält wichtige Änderungen, daher &lt;font color=&apos;red&apos;&gt;muss&lt;/font&gt; das Update durchgeführt werden.&lt;p&gt;&lt;/p&gt;Klicken Sie auf OK, um sie herunterzuladen, oder auf Cancel, um die Anwendung zu beenden.&lt;/center&gt;</translation>
    </message>
    <message>
        <source>About Velmora Configuration Tool</source>
        <translation>Über Velmora Configuration Tool</translation>
    </message>
    <message>
        <source>&lt;p&gt;No device found!&lt;br&gt;</source>
        <translation>&lt;p&gt;Kein Gerät gefunden!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Make sure the device is connected and try again.&lt;br&gt;</source>
        <translation>Stellen Sie sicher, dass das Gerät angeschlossen ist, und versuchen Sie es erneut.&lt;br&gt;</translation>
    </message>
    <message>
        <source>If your Velmora USB is already connected as a USB Thumb Drive, this software tool will be &lt;b&gt;unable&lt;/b&gt; to connect to it.&lt;/p&gt;</source>
        <translation>Wenn Ihr Velmora USB bereits als USB-Stick angeschlossen ist, kann dieses Programm &lt;b&gt;keine&lt;/b&gt; Verbindung zu ihm herstellen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connecting to device... </source>
        <translation>Verbindung mit dem Gerät wird hergestellt... </translation>
    </message>
    <message>
        <source>&lt;p&gt;Connected to device, but failed to read it correctly.&lt;br&gt;Please retry the Read operation.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Verbindung mit dem Gerät wurde hergestellt, es konnte jedoch nicht korrekt gelesen werden.&lt;br&gt;Bitte wiederholen Sie den Lesevorgang.&lt;br&gt;Wenn das Problem weiterhin besteht, aktivieren Sie in den &lt;b&gt;Einstellungen&lt;/b&gt; die Option &lt;b&gt;Schnelles Lesen/Schreiben deaktivieren&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connected to device on %1</source>
        <translation>Mit dem Gerät an %1 verbunden</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Verbindung trennen</translation>
    </message>
    <message>
        <source>There are modifications that were not written to the device.
Do you really wish to disconnect?</source>
        <translation>Es gibt Änderungen, die nicht auf das Gerät geschrieben wurden.
Möchten Sie die Verbindung wirklich trennen?</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>Verbindung zu %1 getrennt</translation>
    </message>
    <message>
        <source>Disconnect from device (%1)</source>
        <translation>Verbindung zum Gerät trennen (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Read procedure failed.&lt;br&gt;Please retry the Read operation.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Lesevorgang ist fehlgeschlagen.&lt;br&gt;Bitte wiederholen Sie den Lesevorgang.&lt;br&gt;Wenn das Problem weiterhin besteht, aktivieren Sie in den &lt;b&gt;Einstellungen&lt;/b&gt; die Option &lt;b&gt;Schnelles Lesen/Schreiben deaktivieren&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Read from device</source>
        <translation>Vom Gerät lesen</translation>
    </message>
    <message>
        <source>Reading from the device now will erase your changes.
Do you wish to proceed?</source>
        <translation>Wenn Sie jetzt vom Gerät lesen, gehen Ihre Änderungen verloren.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Read failed. Please retry.</source>
        <translation>Lesen fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Reading from device on %1</source>
        <translation>Gerät an %1 wird gelesen</translation>
    </message>
    <message>
        <source>Reading from device</source>
        <translation>Gerät wird gelesen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Read successful</source>
        <translation>Lesen erfolgreich</translation>
    </message>
    <message>
        <source>Invalid device detected.</source>
        <translation>Ungültiges Gerät erkannt.</translation>
    </message>
    <message>
        <source>This device is in an invalid state.
No connection can be established. Aborting.</source>
        <translation>Dieses Gerät befindet sich in einem ungültigen Zustand.
Es kann keine Verbindung hergestellt werden. Vorgang abgebrochen.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Please replace the battery immediately.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Bitte tauschen Sie die Batterie sofort aus.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Please refrain from using this device.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Bitte verwenden Sie dieses Gerät nicht.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-weight:600; color:#ff0000;&quot;&gt;The device&apos;s battery is LOW.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-weight:600; color:#ff0000;&quot;&gt;Der Batteriestand des Geräts ist NIEDRIG.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Starting logger</source>
        <translation>Logger starten</translation>
    </message>
    <message>
        <source>There are modifications that were not written to the device.
Do you really wish to start the device?</source>
        <translation>Es gibt Änderungen, die nicht auf das Gerät geschrieben wurden.
Möchten Sie das Gerät wirklich starten?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Do you wish to start the device?
This operation cannot be undone.</source>
        <translation>Möchten Sie das Gerät starten?
Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed to start the device</source>
        <translation>Das Gerät konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Software START is disabled</source>
        <translation>START per Software deaktiviert</translation>
    </message>
    <message>
        <source>Software START is disabled on this logger.</source>
        <translation>Der START per Software ist auf diesem Logger deaktiviert.</translation>
    </message>
    <message>
        <source>Unable to read the START settings of the device, so it was not started.
Please retry the Start operation.</source>
        <translation>Die START-Einstellungen des Geräts konnten nicht gelesen werden, daher wurde es nicht gestartet.
Bitte wiederholen Sie den Startvorgang.</translation>
    </message>
    <message>
        <source>Writing to device...</source>
        <translation>Daten werden auf das Gerät geschrieben...</translation>
    </message>
    <message>
        <source>Writing to device</source>
        <translation>Daten werden auf das Gerät geschrieben</translation>
    </message>
    <message>
        <source>Write procedure canceled by user.
Parameters on device may be in an undefined state.
Executing the procedure again is recommended.</source>
        <translation>Schreibvorgang vom Benutzer abgebrochen.
Die Parameter auf dem Gerät befinden sich möglicherweise in einem undefinierten Zustand.
Es wird empfohlen, den Vorgang zu wiederholen.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Write procedure failed.&lt;br&gt;Parameters on device may be in an undefined state.
Executing the procedure again is recommended.
If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Schreibvorgang ist fehlgeschlagen.&lt;br&gt;Die Parameter auf dem Gerät befinden sich möglicherweise in einem undefinierten Zustand.
Es wird empfohlen, den Vorgang zu wiederholen.
Wenn das Problem weiterhin besteht, aktivieren Sie in den &lt;b&gt;Einstellungen&lt;/b&gt; die Option &lt;b&gt;Schnelles Lesen/Schreiben deaktivieren&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Write successful</source>
        <translation>Schreiben erfolgreich</translation>
    </message>
    <message>
        <source>Write failed. Please retry</source>
        <translation>Schreiben fehlgeschlagen. Bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Check your START/STOP dates</source>
        <translation>START-/STOP-Datum überprüfen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your current settings for the automatic START and/or STOP dates are invalid (probably outdated). Please check the &lt;b&gt;Advanced Options&lt;/b&gt; panel before continuing with the &lt;b&gt;Write&lt;/b&gt; operation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ihre aktuellen Einstellungen für das automatische START- und/oder STOP-Datum sind ungültig (vermutlich veraltet). Bitte überprüfen Sie den Bereich &lt;b&gt;Erweiterte Optionen&lt;/b&gt;, bevor Sie mit dem &lt;b&gt;Schreiben&lt;/b&gt; fortfahren.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save to preset</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Succesfully saved </source>
        <translation>Erfolgreich gespeichert: </translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Vorlage laden</translation>
    </message>
    <message>
        <source>Unable to read from selected file. File is corrupted.</source>
        <translation>Die ausgewählte Datei kann nicht gelesen werden. Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>Geladen: %1</translation>
    </message>
    <message>
        <source>Loaded preset sets a Time Zone (%1) but Time Configuration is currently disabled.
Time Zone will be ignored.</source>
        <translation>Die geladene Vorlage legt eine Zeitzone fest (%1), aber die Zeiteinstellung ist derzeit deaktiviert.
Die Zeitzone wird ignoriert.</translation>
    </message>
    <message>
        <source>Loaded preset sets a Time Zone (%1) but Time Server(s) cannot be reached for synchronization.
Time Zone will be ignored.</source>
        <translation>Die geladene Vorlage legt eine Zeitzone fest (%1), aber die Zeitserver sind für die Synchronisierung nicht erreichbar.
Die Zeitzone wird ignoriert.</translation>
    </message>
    <message>
        <source>Fetching time and date from server pool...</source>
        <translation>Datum und Uhrzeit werden vom Serverpool abgerufen...</translation>
    </message>
    <message>
        <source>Fetching time and date from %1...</source>
        <translation>Datum und Uhrzeit werden von %1 abgerufen...</translation>
    </message>
    <message>
        <source>server pool</source>
        <translation>Serverpool</translation>
    </message>
    <message>
        <source>Successfully fetched time and date from %1.</source>
        <translation>Datum und Uhrzeit wurden erfolgreich von %1 abgerufen.</translation>
    </message>
    <message>
        <source>Unable to fetch date and time from %1. Check your connections or try another server.</source>
        <translation>Datum und Uhrzeit konnten nicht von %1 abgerufen werden. Überprüfen Sie Ihre Verbindungen oder versuchen Sie einen anderen Server.</translation>
    </message>
    <message>
        <source>Changing Time Zone setting</source>
        <translation>Zeitzone ändern</translation>
    </message>
    <message>
        <source>&lt;p&gt;There are automatic START/STOP dates that were configured using a different Time Zone setting. Please review these settings in the &lt;b&gt;Advanced Options&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Es gibt automatische START-/STOP-Daten, die mit einer anderen Zeitzone eingestellt wurden. Bitte überprüfen Sie diese Einstellungen im Menü &lt;b&gt;Erweiterte Optionen&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Updating time and date settings.</source>
        <translation>Datums- und Uhrzeiteinstellungen werden aktualisiert.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. The file does not exist.</source>
        <translation>Die ausgewählte Datei kann nicht gelesen werden. Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. You are not allowed to read it.</source>
        <translation>Die ausgewählte Datei kann nicht gelesen werden. Sie haben keine Berechtigung, sie zu lesen.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. Its name leads to a loop of symbolic links.</source>
        <translation>Die ausgewählte Datei kann nicht gelesen werden. Ihr Name führt in eine Schleife symbolischer Links.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It is a folder, not a file.</source>
        <translation>Die ausgewählte Datei kann nicht gelesen werden. Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It is not a file but a device, a pipe or a socket.</source>
        <translation>Die ausgewählte Datei kann nicht gelesen werden. Es ist keine Datei, sondern ein Gerät, eine Pipe oder ein Socket.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It is too large to be a preset.</source>
        <translation>Die ausgewählte Datei kann nicht gelesen werden. Sie ist zu groß für eine Vorlage.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It holds a line too long for a preset.</source>
        <translation>Die ausgewählte Datei kann nicht gelesen werden. Sie enthält eine Zeile, die für eine Vorlage zu lang ist.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. Its content unpacks to more than a preset can hold: the file is damaged or forged.</source>
        <translation>Die ausgewählte Datei kann nicht gelesen werden. Ihr Inhalt entpackt sich zu mehr, als eine Vorlage fassen kann: Die Datei ist beschädigt oder gefälscht.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It cannot be opened.</source>
        <translation>Die ausgewählte Datei kann nicht gelesen werden. Sie lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Other policy bits: %1 → %2</source>
        <translation>Weitere Richtlinienbits: %1 → %2</translation>
    </message>
    <message>
        <source>the password</source>
        <translation>das Passwort</translation>
    </message>
    <message>
        <source>Security settings in preset</source>
        <translation>Sicherheitseinstellungen in der Vorlage</translation>
    </message>
    <message>
        <source>Loading this preset changes the logger&apos;s security settings:</source>
        <translation>Das Laden dieser Vorlage ändert die Sicherheitseinstellungen des Loggers:</translation>
    </message>
    <message>
        <source>They reach the logger only when you click Write. Load the preset?</source>
        <translation>Sie gelangen erst zum Logger, wenn Sie auf Schreiben klicken. Die Vorlage laden?</translation>
    </message>
    <message>
        <source>Preset of the old format</source>
        <translation>Vorlage im alten Format</translation>
    </message>
    <message>
        <source>This preset is of the old format (1.0), which carries no integrity check: a damaged or changed value cannot be noticed. Check the loaded values before you write them to a logger.</source>
        <translation>Diese Vorlage hat das alte Format (1.0), das keine Integritätsprüfung enthält: Ein beschädigter oder veränderter Wert lässt sich nicht erkennen. Prüfen Sie die geladenen Werte, bevor Sie sie auf einen Logger schreiben.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Download site: &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Download-Seite: &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Zustand:</translation>
    </message>
    <message>
        <source>Logger disconnected</source>
        <translation>Logger getrennt</translation>
    </message>
    <message>
        <source>The logger was unplugged. Plug it in again to read it.</source>
        <translation>Der Logger wurde abgezogen. Stecken Sie ihn wieder ein, um ihn zu lesen.</translation>
    </message>
    <message>
        <source>The logger was unplugged. Your edits are kept: plug it in again to carry on with it.</source>
        <translation>Der Logger wurde abgezogen. Ihre Änderungen bleiben erhalten: Stecken Sie ihn wieder ein, um mit ihm weiterzuarbeiten.</translation>
    </message>
    <message>
        <source>Logger attached again</source>
        <translation>Logger wieder angeschlossen</translation>
    </message>
    <message>
        <source>The logger %1 is attached again.
Do you wish to reconnect to it and keep your edits?</source>
        <translation>Der Logger %1 ist wieder angeschlossen.
Möchten Sie die Verbindung wiederherstellen und Ihre Änderungen behalten?</translation>
    </message>
    <message>
        <source>Another logger attached</source>
        <translation>Anderer Logger angeschlossen</translation>
    </message>
    <message>
        <source>Another logger (%1) is attached.
Reading it replaces your edits, which were not written to the logger %2.
Do you wish to read it?</source>
        <translation>Ein anderer Logger (%1) ist angeschlossen.
Wenn Sie ihn lesen, werden Ihre Änderungen ersetzt, die noch nicht auf den Logger %2 geschrieben wurden.
Möchten Sie ihn lesen?</translation>
    </message>
    <message>
        <source>Reconnecting to the logger failed.
Your edits are kept: press Connect to try again.</source>
        <translation>Die erneute Verbindung mit dem Logger ist fehlgeschlagen.
Ihre Änderungen bleiben erhalten: Klicken Sie auf „Verbinden“, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Reconnected to device on %1</source>
        <translation>Wieder mit dem Gerät an %1 verbunden</translation>
    </message>
    <message>
        <source>Values not shown exactly</source>
        <translation>Nicht genau angezeigte Werte</translation>
    </message>
    <message>
        <source>&lt;p&gt;The device holds values that the panels cannot show exactly or could not read:&lt;/p&gt;%1&lt;p&gt;They are marked in the panel. A Write replaces them with the values shown.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Gerät enthält Werte, die die Felder nicht genau anzeigen können oder die nicht gelesen werden konnten:&lt;/p&gt;%1&lt;p&gt;Sie sind im Feld markiert. Beim Schreiben werden sie durch die angezeigten Werte ersetzt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The logger was disconnected during the read.
Plug it in again to read it.</source>
        <translation>Der Logger wurde während des Lesens getrennt.
Stecken Sie ihn wieder ein, um ihn zu lesen.</translation>
    </message>
    <message>
        <source>Read failed. The connection was closed.</source>
        <translation>Lesen fehlgeschlagen. Die Verbindung wurde geschlossen.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Read procedure failed: the device did not tell whether it is password protected, so nothing was read.&lt;br&gt;The connection was closed. Please connect again.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Lesevorgang ist fehlgeschlagen: Das Gerät hat nicht mitgeteilt, ob es passwortgeschützt ist, daher wurde nichts gelesen.&lt;br&gt;Die Verbindung wurde geschlossen. Bitte verbinden Sie sich erneut.&lt;br&gt;Wenn das Problem weiterhin besteht, aktivieren Sie in den &lt;b&gt;Einstellungen&lt;/b&gt; die Option &lt;b&gt;Schnelles Lesen/Schreiben deaktivieren&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Zeichnet auf</translation>
    </message>
    <message>
        <source>This logger is recording. Its settings are shown read-only: it can be neither configured nor started.</source>
        <translation>Dieser Logger zeichnet auf. Seine Einstellungen werden nur angezeigt: Er kann weder konfiguriert noch gestartet werden.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>This logger has finished recording. Its settings are shown read-only.</source>
        <translation>Dieser Logger hat die Aufzeichnung beendet. Seine Einstellungen werden nur angezeigt.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Unbekannt (%1)</translation>
    </message>
    <message>
        <source>Minimum temperature</source>
        <translation>Mindesttemperatur</translation>
    </message>
    <message>
        <source>Maximum temperature</source>
        <translation>Höchsttemperatur</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>%1: the device&apos;s answer &quot;%2&quot; is not a number; shown as %3</source>
        <translation>%1: Die Antwort des Geräts „%2“ ist keine Zahl; angezeigt als %3</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>%1: the device holds %2; shown as %3</source>
        <translation>%1: Das Gerät enthält %2; angezeigt als %3</translation>
    </message>
    <message>
        <source>Started now, the device records with the settings it holds, not with your modifications. &quot;Write and Start&quot; writes them first and starts only if they were all written.</source>
        <translation>Wird es jetzt gestartet, zeichnet das Gerät mit den Einstellungen auf, die es enthält, nicht mit Ihren Änderungen. „Schreiben und starten“ schreibt sie zuerst und startet nur, wenn alle geschrieben wurden.</translation>
    </message>
    <message>
        <source>Write and Start</source>
        <translation>Schreiben und starten</translation>
    </message>
    <message>
        <source>The device was not started, because the write did not complete.</source>
        <translation>Das Gerät wurde nicht gestartet, weil das Schreiben nicht vollständig war.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Recording started on %1 at %2</source>
        <translation>Aufzeichnung auf %1 um %2 gestartet</translation>
    </message>
    <message>
        <source>Logger started</source>
        <translation>Logger gestartet</translation>
    </message>
    <message>
        <source>Start failed</source>
        <translation>Start fehlgeschlagen</translation>
    </message>
    <message>
        <source>The logger answered: %1</source>
        <translation>Der Logger antwortete: %1</translation>
    </message>
    <message>
        <source>Start failed: %1</source>
        <translation>Start fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Start failed: software START is disabled</source>
        <translation>Start fehlgeschlagen: Der START per Software ist deaktiviert</translation>
    </message>
    <message>
        <source>The logger was disconnected during the start.
Whether it started is unknown: plug it in again to see its state.</source>
        <translation>Der Logger wurde während des Starts getrennt.
Ob er gestartet wurde, ist unbekannt: Stecken Sie ihn wieder ein, um seinen Zustand zu sehen.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the write.
Your settings are kept: write them again once it is reconnected.</source>
        <translation>Der Logger wurde während des Schreibens getrennt.
Ihre Einstellungen bleiben erhalten: Schreiben Sie sie erneut, sobald er wieder verbunden ist.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Write incomplete: these report texts were not written to the device: %1.&lt;br&gt;Everything else was written. Please retry the Write operation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Schreiben unvollständig: Diese Berichtstexte wurden nicht auf das Gerät geschrieben: %1.&lt;br&gt;Alles andere wurde geschrieben. Bitte wiederholen Sie den Schreibvorgang.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Write incomplete</source>
        <translation>Schreiben unvollständig</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Shipment type</source>
        <translation>Versandart</translation>
    </message>
    <message>
        <source>Write to device</source>
        <translation>Auf das Gerät schreiben</translation>
    </message>
    <message>
        <source>&lt;p&gt;The device holds values that the panels cannot show exactly or could not read:&lt;/p&gt;%1&lt;p&gt;Writing replaces them with the values shown. Do you wish to write?&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Gerät enthält Werte, die die Felder nicht genau anzeigen können oder die nicht gelesen werden konnten:&lt;/p&gt;%1&lt;p&gt;Beim Schreiben werden sie durch die angezeigten Werte ersetzt. Möchten Sie schreiben?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sa&amp;mpling time</source>
        <translation>&amp;Messintervall</translation>
    </message>
    <message>
        <source>Start de&amp;lay</source>
        <translation>Startver&amp;zögerung</translation>
    </message>
    <message>
        <source>&amp;Operating temperature range</source>
        <translation>&amp;Betriebstemperaturbereich</translation>
    </message>
    <message>
        <source>Mi&amp;nimum (°C):</source>
        <translation>Minim&amp;um (°C):</translation>
    </message>
    <message>
        <source>Ma&amp;ximum (°C):</source>
        <translation>Ma&amp;ximum (°C):</translation>
    </message>
    <message>
        <source>Disable changes via &amp;button</source>
        <translation>Änderungen über die &amp;Taste sperren</translation>
    </message>
    <message>
        <source>&amp;Advanced Options</source>
        <translation>Erweiterte &amp;Optionen</translation>
    </message>
    <message>
        <source>S&amp;ender:</source>
        <translation>&amp;Absender:</translation>
    </message>
    <message>
        <source>Reci&amp;pient:</source>
        <translation>&amp;Empfänger:</translation>
    </message>
    <message>
        <source>&amp;Information:</source>
        <translation>&amp;Informationen:</translation>
    </message>
    <message>
        <source>Barcode on lo&amp;gger:</source>
        <translation>Barcode au&amp;f dem Logger:</translation>
    </message>
    <message>
        <source>Shipment t&amp;ype:</source>
        <translation>&amp;Versandart:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>Ve&amp;rbinden</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Lesen</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>S&amp;chreiben</translation>
    </message>
    <message>
        <source>&amp;Defaut preset    </source>
        <translation>Sta&amp;ndardvorlage    </translation>
    </message>
    <message>
        <source>&amp;Start  </source>
        <translation>&amp;Starten  </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Save all to preset</source>
        <translation>&amp;Alles als Vorlage speichern</translation>
    </message>
    <message>
        <source>&amp;Load from preset</source>
        <translation>Aus &amp;Vorlage laden</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Quickstart guide</source>
        <translation>&amp;Schnellstartanleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Change the time zone of the device</source>
        <translation>Zeitzone des Geräts ändern</translation>
    </message>
    <message>
        <source>Time Zone Editor</source>
        <translation>Zeitzonen-Editor</translation>
    </message>
    <message>
        <source>Dis&amp;connect</source>
        <translation>T&amp;rennen</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>Ver&amp;lauf...</translation>
    </message>
    <message>
        <source>The security policies ask for a password, but no password is set.
Do you wish to write without a password?</source>
        <translation>Die Sicherheitsrichtlinien verlangen ein Passwort, aber es ist kein Passwort festgelegt.
Möchten Sie ohne Passwort schreiben?</translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation>Gerät entsperren</translation>
    </message>
    <message>
        <source>Failed while trying to unlock device.</source>
        <translation>Fehler beim Entsperren des Geräts.</translation>
    </message>
    <message>
        <source>Verifying the settings on the device</source>
        <translation>Einstellungen auf dem Gerät werden geprüft</translation>
    </message>
    <message>
        <source>Write successful and verified</source>
        <translation>Schreiben erfolgreich und geprüft</translation>
    </message>
    <message>
        <source>Write not verified: the device holds other values</source>
        <translation>Schreiben nicht bestätigt: Das Gerät enthält andere Werte</translation>
    </message>
    <message>
        <source>%1: written &quot;%2&quot;, found &quot;%3&quot;</source>
        <translation>%1: geschrieben „%2“, vorgefunden „%3“</translation>
    </message>
    <message>
        <source>Write not verified</source>
        <translation>Schreiben nicht bestätigt</translation>
    </message>
    <message>
        <source>The settings were written, but reading them back shows other values on the device:</source>
        <translation>Die Einstellungen wurden geschrieben, aber das Zurücklesen zeigt andere Werte auf dem Gerät:</translation>
    </message>
    <message>
        <source>Please retry the Write operation.</source>
        <translation>Bitte wiederholen Sie den Schreibvorgang.</translation>
    </message>
    <message>
        <source>Write not verified: reading back failed</source>
        <translation>Schreiben nicht bestätigt: Zurücklesen fehlgeschlagen</translation>
    </message>
    <message>
        <source>The settings were written, but reading them back failed, so they are not verified.
Please retry the Write operation.</source>
        <translation>Die Einstellungen wurden geschrieben, aber das Zurücklesen ist fehlgeschlagen; sie sind daher nicht bestätigt.
Bitte wiederholen Sie den Schreibvorgang.</translation>
    </message>
    <message>
        <source>The configuration records cannot be opened, so this was not recorded: %1</source>
        <translation>Das Konfigurationsprotokoll kann nicht geöffnet werden, daher wurde dies nicht protokolliert: %1</translation>
    </message>
    <message>
        <source>The configuration record could not be stored yet: %1
It is kept and stored as soon as possible; it is lost if the program ends before.</source>
        <translation>Der Protokolleintrag konnte noch nicht gespeichert werden: %1
Er wird aufbewahrt und so bald wie möglich gespeichert; er geht verloren, wenn das Programm vorher beendet wird.</translation>
    </message>
    <message>
        <source>The configuration record could not be kept: %1</source>
        <translation>Der Protokolleintrag konnte nicht aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>Records waiting for the records server: %1</source>
        <translation>Einträge, die auf den Protokollserver warten: %1</translation>
    </message>
    <message>
        <source>Configuration records</source>
        <translation>Konfigurationsprotokoll</translation>
    </message>
    <message>
        <source>Save &amp;certificate...</source>
        <translation>&amp;Zertifikat speichern...</translation>
    </message>
    <message>
        <source>Write refused: the reference time is beyond the logger&apos;s clock</source>
        <translation>Schreiben abgelehnt: Die Referenzzeit liegt jenseits der Uhr des Loggers</translation>
    </message>
    <message>
        <source>Write successful and verified; not checkable by read-back: %1</source>
        <translation>Schreiben erfolgreich und geprüft; nicht durch Zurücklesen prüfbar: %1</translation>
    </message>
    <message>
        <source>Unable to fetch date and time from %1. %2.</source>
        <translation>Datum und Uhrzeit konnten nicht von %1 abgerufen werden. %2.</translation>
    </message>
    <message>
        <source>Locked logger attached</source>
        <translation>Gesperrter Logger angeschlossen</translation>
    </message>
    <message>
        <source>A locked logger was attached: unlock it to see whether it is the one you were editing.
Do you wish to unlock it?</source>
        <translation>Ein gesperrter Logger wurde angeschlossen: Entsperren Sie ihn, um zu sehen, ob es der ist, den Sie bearbeitet haben.
Möchten Sie ihn entsperren?</translation>
    </message>
    <message>
        <source>The record that this write began was not stored first: had the program ended during the write, nothing would show that the logger may be half-written.</source>
        <translation>Der Eintrag, dass dieses Schreiben begann, wurde nicht zuerst gespeichert: Hätte das Programm während des Schreibens geendet, würde nichts zeigen, dass der Logger halb geschrieben sein kann.</translation>
    </message>
    <message>
        <source>The last write to this logger did not complete: write it again before starting.</source>
        <translation>Das letzte Schreiben in diesen Logger war nicht vollständig: Schreiben Sie ihn erneut, bevor Sie ihn starten.</translation>
    </message>
    <message>
        <source>Do you wish to start it all the same?</source>
        <translation>Möchten Sie ihn trotzdem starten?</translation>
    </message>
    <message>
        <source>&lt;p&gt;The device was read again before the start, to record what it holds, and the read failed, so it was not started.&lt;br&gt;Please retry the Start operation.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Gerät wurde vor dem Start erneut gelesen, um festzuhalten, was es enthält, und das Lesen ist gescheitert; es wurde daher nicht gestartet.&lt;br&gt;Bitte wiederholen Sie den Startvorgang.&lt;br&gt;Wenn das Problem weiterhin besteht, aktivieren Sie in den &lt;b&gt;Einstellungen&lt;/b&gt; die Option &lt;b&gt;Schnelles Lesen/Schreiben deaktivieren&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Not started: the last write did not complete</source>
        <translation>Nicht gestartet: Das letzte Schreiben war nicht vollständig</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Password protected device</source>
        <translation>Passwortgeschütztes Gerät</translation>
    </message>
    <message>
        <source>This device is password protected. Please unlock it to continue:</source>
        <translation>Dieses Gerät ist passwortgeschützt. Bitte entsperren Sie es, um fortzufahren:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mehr...</translation>
    </message>
    <message>
        <source>Logger Information</source>
        <translation>Logger-Informationen</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>Absender:</translation>
    </message>
    <message>
        <source>Recipient:</source>
        <translation>Empfänger:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informationen:</translation>
    </message>
    <message>
        <source>Less...</source>
        <translation>Weniger...</translation>
    </message>
    <message>
        <source>The device is in the IDLE state.
After unlocking, it will be configurable with this tool.</source>
        <translation>Das Gerät befindet sich im Zustand IDLE.
Nach dem Entsperren kann es mit diesem Programm konfiguriert werden.</translation>
    </message>
    <message>
        <source>The device is in the FINISHED state.
After unlocking, the measurement reports will become available.</source>
        <translation>Das Gerät befindet sich im Zustand FINISHED.
Nach dem Entsperren stehen die Messberichte zur Verfügung.</translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation>Gerät entsperren</translation>
    </message>
    <message>
        <source>Failed while trying to unlock device.</source>
        <translation>Fehler beim Entsperren des Geräts.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Falsches Passwort.</translation>
    </message>
</context>
<context>
    <name>PasswordSource</name>
    <message>
        <source>The password file %1 cannot be read: %2.</source>
        <translation>Die Passwortdatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The password file %1 is no regular file.</source>
        <translation>Die Passwortdatei %1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The password file %1 may be read or changed by every user of this computer; make it yours alone (chmod 600).</source>
        <translation>Die Passwortdatei %1 kann von jedem Benutzer dieses Computers gelesen oder geändert werden; machen Sie sie allein zu Ihrer (chmod 600).</translation>
    </message>
    <message>
        <source>The password file %1 is too large for a password.</source>
        <translation>Die Passwortdatei %1 ist zu groß für ein Passwort.</translation>
    </message>
    <message>
        <source>The password file %1 may be read by its group.</source>
        <translation>Die Passwortdatei %1 kann von ihrer Gruppe gelesen werden.</translation>
    </message>
</context>
<context>
    <name>PresetInput</name>
    <message>
        <source>The preset %1 cannot be used: %2.</source>
        <translation>Die Vorlage %1 kann nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>The preset %1 has the old format 1.0, which has no checksum: damage to it cannot be noticed.</source>
        <translation>Die Vorlage %1 hat das alte Format 1.0 ohne Prüfsumme: Schäden an ihr fallen nicht auf.</translation>
    </message>
    <message>
        <source>--set does not take the password, which every user could read on the command line; put it into the preset.</source>
        <translation>--set nimmt das Passwort nicht an, das jeder Benutzer auf der Befehlszeile lesen könnte; legen Sie es in die Vorlage.</translation>
    </message>
    <message>
        <source>--set takes KEY=VALUE, not &quot;%1&quot;.</source>
        <translation>--set nimmt SCHLÜSSEL=WERT, nicht „%1“.</translation>
    </message>
    <message>
        <source>--set: &quot;%1&quot; is no preset key. The keys are: %2.</source>
        <translation>--set: „%1“ ist kein Vorlagenschlüssel. Die Schlüssel sind: %2.</translation>
    </message>
    <message>
        <source>--set %1=%2: %1 takes %3.</source>
        <translation>--set %1=%2: %1 nimmt %3.</translation>
    </message>
    <message>
        <source>degrees Celsius, such as 2, -30 or 8.5</source>
        <translation>Grad Celsius, etwa 2, -30 oder 8.5</translation>
    </message>
    <message>
        <source>seconds in whole minutes from 60 to 57600, such as 900</source>
        <translation>Sekunden in ganzen Minuten von 60 bis 57600, etwa 900</translation>
    </message>
    <message>
        <source>Air, Land, Sea, or nothing for no shipment type</source>
        <translation>Air, Land, Sea oder nichts für keine Versandart</translation>
    </message>
    <message>
        <source>1 (on) or 0 (off)</source>
        <translation>1 (ein) oder 0 (aus)</translation>
    </message>
    <message>
        <source>the policies word, a number from 0 to 65535</source>
        <translation>das Richtlinienwort, eine Zahl von 0 bis 65535</translation>
    </message>
    <message>
        <source>a date as hh:mm:ss dd/MM/yyyy on the logger&apos;s clock, such as 08:00:00 24/12/2026</source>
        <translation>ein Datum als hh:mm:ss dd/MM/yyyy nach der Uhr des Loggers, etwa 08:00:00 24/12/2026</translation>
    </message>
    <message>
        <source>whole minutes from 1 to 960</source>
        <translation>ganze Minuten von 1 bis 960</translation>
    </message>
    <message>
        <source>The preset&apos;s sampling time (%1 = %2 s) is none the tool writes: %3.</source>
        <translation>Das Messintervall der Vorlage (%1 = %2 s) schreibt das Programm nicht: %3.</translation>
    </message>
    <message>
        <source>The preset&apos;s start delay (%1 = %2 s) is none the tool writes: %3.</source>
        <translation>Die Startverzögerung der Vorlage (%1 = %2 s) schreibt das Programm nicht: %3.</translation>
    </message>
    <message>
        <source>The %1 text goes out as the logger can hold it: &quot;%2&quot;.</source>
        <translation>Der Text %1 wird so gesendet, wie der Logger ihn halten kann: „%2“.</translation>
    </message>
    <message>
        <source>The preset&apos;s temperature range (%1 = %2, %3 = %4) is none the tool writes: hundredths of a degree, the minimum from %5 to %6 °C, the maximum from %7 to %8 °C.</source>
        <translation>Den Temperaturbereich der Vorlage (%1 = %2, %3 = %4) schreibt das Programm nicht: Hundertstelgrad, das Minimum von %5 bis %6 °C, das Maximum von %7 bis %8 °C.</translation>
    </message>
    <message>
        <source>The preset&apos;s temperature range (%1 to %2 °C) is narrower than one degree.</source>
        <translation>Der Temperaturbereich der Vorlage (%1 bis %2 °C) ist schmaler als ein Grad.</translation>
    </message>
</context>
<context>
    <name>ReadVerb</name>
    <message>
        <source>the configuration of loggers</source>
        <translation>die Konfiguration von Loggern</translation>
    </message>
</context>
<context>
    <name>RecordBook</name>
    <message>
        <source>The configuration records are not open.</source>
        <translation>Das Konfigurationsprotokoll ist nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>RecordComparisonModel</name>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>As read</source>
        <translation>Wie gelesen</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Wie geschrieben</translation>
    </message>
    <message>
        <source>Read back</source>
        <translation>Rückgelesen</translation>
    </message>
</context>
<context>
    <name>RecordCsv</name>
    <message>
        <source>The records could not be written: %1</source>
        <translation>Die Einträge konnten nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>RecordDatabase</name>
    <message>
        <source>The SQLite driver of Qt is not installed (package libqt5sql5-sqlite).</source>
        <translation>Der SQLite-Treiber von Qt ist nicht installiert (Paket libqt5sql5-sqlite).</translation>
    </message>
    <message>
        <source>The PostgreSQL driver of Qt is not installed (package libqt5sql5-psql).</source>
        <translation>Der PostgreSQL-Treiber von Qt ist nicht installiert (Paket libqt5sql5-psql).</translation>
    </message>
    <message>
        <source>The tool cannot connect to the records server %1: %2</source>
        <translation>Das Programm kann keine Verbindung zum Protokollserver %1 herstellen: %2</translation>
    </message>
    <message>
        <source>The records server %1 reported an error: %2</source>
        <translation>Der Protokollserver %1 meldet einen Fehler: %2</translation>
    </message>
    <message>
        <source>The records database %1 is locked by another program.</source>
        <translation>Die Protokolldatenbank %1 ist von einem anderen Programm gesperrt.</translation>
    </message>
    <message>
        <source>The disk holding the records database %1 is full.</source>
        <translation>Der Datenträger mit der Protokolldatenbank %1 ist voll.</translation>
    </message>
    <message>
        <source>The records database %1 is damaged or not a records database: %2</source>
        <translation>Die Protokolldatenbank %1 ist beschädigt oder keine Protokolldatenbank: %2</translation>
    </message>
    <message>
        <source>The records database %1 cannot be written: %2</source>
        <translation>In die Protokolldatenbank %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The records database %1 reported an error: %2</source>
        <translation>Die Protokolldatenbank %1 meldet einen Fehler: %2</translation>
    </message>
    <message>
        <source>%1 is not a records database.</source>
        <translation>%1 ist keine Protokolldatenbank.</translation>
    </message>
    <message>
        <source>The records database %1 was written by a newer version of the tool.</source>
        <translation>Die Protokolldatenbank %1 wurde von einer neueren Version des Programms geschrieben.</translation>
    </message>
    <message>
        <source>The records server %1 has no configuration records table: set it up with %2 (%3).</source>
        <translation>Der Protokollserver %1 hat keine Tabelle für das Konfigurationsprotokoll: Richten Sie sie mit %2 ein (%3).</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message numerus="yes">
        <source>%n record(s) have not reached the records server yet (%1); those in the local outbox go with a later run.</source>
        <translation>
            <numerusform>%n Eintrag hat den Eintragsserver noch nicht erreicht (%1); was im lokalen Ausgang liegt, geht mit einem späteren Lauf.</numerusform>
            <numerusform>%n Einträge haben den Eintragsserver noch nicht erreicht (%1); was im lokalen Ausgang liegt, geht mit einem späteren Lauf.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be stored and are lost: %1</source>
        <translation>
            <numerusform>%n Eintrag konnte nicht gespeichert werden und ist verloren: %1</numerusform>
            <numerusform>%n Einträge konnten nicht gespeichert werden und sind verloren: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordOutbox</name>
    <message>
        <source>A record waiting for the server is damaged (waiting entry %1).</source>
        <translation>Ein Eintrag, der auf den Server wartet, ist beschädigt (wartender Eintrag %1).</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>The records database is damaged: %1</source>
        <translation>Die Protokolldatenbank ist beschädigt: %1</translation>
    </message>
    <message>
        <source>The protection of the records against changes was removed (trigger %1 is missing).</source>
        <translation>Der Schutz der Einträge vor Änderungen wurde entfernt (Trigger %1 fehlt).</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Default Preset</source>
        <translation>Standardvorlage</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Device Time Configuration</source>
        <translation>Zeiteinstellung des Geräts</translation>
    </message>
    <message>
        <source>Enable/disable Time Zone Editor functinality.</source>
        <translation>Schaltet den Zeitzonen-Editor ein oder aus.</translation>
    </message>
    <message>
        <source>Enforce use of time server</source>
        <translation>Zeitserver verbindlich verwenden</translation>
    </message>
    <message>
        <source>Fetch time reference from time server instead of using local computer time.</source>
        <translation>Bezieht die Referenzzeit von einem Zeitserver, statt die lokale Uhrzeit des Computers zu verwenden.</translation>
    </message>
    <message>
        <source>Fetch time reference from multiple servers. Using single servers is disencouraged, as they may send slightly outdated references.</source>
        <translation>Bezieht die Referenzzeit von mehreren Servern. Von einzelnen Servern wird abgeraten, da sie eine leicht veraltete Referenz senden können.</translation>
    </message>
    <message>
        <source>General Device Settings</source>
        <translation>Allgemeine Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Disables the standard fast Read/Write. Recommended if the computer is facing issues during Read/Write operations to the device.</source>
        <translation>Deaktiviert das standardmäßige schnelle Lesen/Schreiben. Empfohlen, wenn der Computer beim Lesen oder Schreiben des Geräts Probleme hat.</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Select preset</source>
        <translation>Vorlage auswählen</translation>
    </message>
    <message>
        <source>&amp;Preset file:</source>
        <translation>&amp;Vorlagendatei:</translation>
    </message>
    <message>
        <source>Choose the default preset file</source>
        <translation>Datei der Standardvorlage wählen</translation>
    </message>
    <message>
        <source>Choose preset file</source>
        <translation>Vorlagendatei wählen</translation>
    </message>
    <message>
        <source>&amp;Enable preset</source>
        <translation>Vorlage &amp;aktivieren</translation>
    </message>
    <message>
        <source>Application &amp;font size:</source>
        <translation>&amp;Schriftgröße der Anwendung:</translation>
    </message>
    <message>
        <source>Application &amp;language:</source>
        <translation>Sprache &amp;der Anwendung:</translation>
    </message>
    <message>
        <source>Time &amp;Server (NTP):</source>
        <translation>Zeitserver (&amp;NTP):</translation>
    </message>
    <message>
        <source>&amp;Disable Time Configuration</source>
        <translation>&amp;Zeiteinstellung deaktivieren</translation>
    </message>
    <message>
        <source>Use &amp;multiple time servers (recommended)</source>
        <translation>&amp;Mehrere Zeitserver verwenden (empfohlen)</translation>
    </message>
    <message>
        <source>Disable fast &amp;Read/Write (recommended for slower computers)</source>
        <translation>Schnelles &amp;Lesen/Schreiben deaktivieren (empfohlen für langsamere Computer)</translation>
    </message>
    <message>
        <source>&amp;Verify after writing</source>
        <translation>Nach dem Schreiben &amp;prüfen</translation>
    </message>
    <message>
        <source>Reads the settings back from the logger after every write and compares them with what was written. Off, a write only sends them.</source>
        <translation>Liest die Einstellungen nach jedem Schreiben vom Logger zurück und vergleicht sie mit dem Geschriebenen. Ausgeschaltet sendet das Schreiben sie nur.</translation>
    </message>
    <message>
        <source>Configuration Records</source>
        <translation>Konfigurationsprotokoll</translation>
    </message>
    <message>
        <source>Every write, verification and start is recorded in vlrecords.db beside the settings file. With a records server, the records wait there until the server can be reached.</source>
        <translation>Jedes Schreiben, jede Prüfung und jeder Start wird in vlrecords.db neben der Einstellungsdatei protokolliert. Mit einem Protokollserver warten die Einträge dort, bis der Server erreichbar ist.</translation>
    </message>
    <message>
        <source>Use a records server for several s&amp;tations (PostgreSQL)</source>
        <translation>Protokollserver für mehrere S&amp;tationen verwenden (PostgreSQL)</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Data&amp;base:</source>
        <translation>Daten&amp;bank:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>Ben&amp;utzer:</translation>
    </message>
    <message>
        <source>The server&apos;s password is never kept in the settings: PostgreSQL reads it from its own password file (~/.pgpass, or the file PGPASSFILE names).</source>
        <translation>Das Passwort des Servers wird nie in den Einstellungen gespeichert: PostgreSQL liest es aus seiner eigenen Passwortdatei (~/.pgpass oder die Datei, die PGPASSFILE nennt).</translation>
    </message>
    <message>
        <source>Configuration Certificates</source>
        <translation>Konfigurationszertifikate</translation>
    </message>
    <message>
        <source>The certificates name the operator and the site as the person and place that configured the loggers, beside a line for the signature.</source>
        <translation>Die Zertifikate nennen den Bearbeiter und den Standort als Person und Ort, die die Logger konfiguriert haben, neben einer Zeile für die Unterschrift.</translation>
    </message>
    <message>
        <source>Operator&apos;s &amp;name:</source>
        <translation>Name des Bearb&amp;eiters:</translation>
    </message>
    <message>
        <source>The name printed as the operator&apos;s on the certificates. Left empty, the full name of your account.</source>
        <translation>Der Name, den die Zertifikate als den des Bearbeiters drucken. Leer gelassen: der vollständige Name Ihres Benutzerkontos.</translation>
    </message>
    <message>
        <source>S&amp;ite or company:</source>
        <translation>Standort oder &amp;Firma:</translation>
    </message>
    <message>
        <source>The site or company of this station, as the certificates print it.</source>
        <translation>Der Standort oder die Firma dieser Station, wie die Zertifikate sie drucken.</translation>
    </message>
</context>
<context>
    <name>StartVerb</name>
    <message>
        <source>Start a logger whose last write, as the station&apos;s records tell, did not complete (failed, cancelled, unplugged, killed, or read back otherwise) all the same; without it such a logger is not started (exit status 1).</source>
        <translation>Einen Logger trotzdem starten, dessen letztes Schreiben laut den Einträgen des Arbeitsplatzes nicht vollständig war (gescheitert, abgebrochen, abgezogen, Programm beendet oder anders zurückgelesen); ohne sie wird ein solcher Logger nicht gestartet (Exit-Status 1).</translation>
    </message>
    <message>
        <source>start the recording</source>
        <translation>die Aufzeichnung starten</translation>
    </message>
</context>
<context>
    <name>TimeManager</name>
    <message>
        <source>No time server answered</source>
        <translation>Kein Zeitserver hat geantwortet</translation>
    </message>
    <message>
        <source>The time servers disagree</source>
        <translation>Die Zeitserver sind sich nicht einig</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time Zone Editor</source>
        <translation>Zeitzonen-Editor</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenzzeit</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>UTC/GMT:</source>
        <translation>UTC/GMT:</translation>
    </message>
    <message>
        <source>Local:</source>
        <translation>Ortszeit:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Aktuelle Zeit:</translation>
    </message>
    <message>
        <source>Updated date/time:</source>
        <translation>Neue Zeit:</translation>
    </message>
    <message>
        <source> (Time Zone Unknown)</source>
        <translation> (Zeitzone unbekannt)</translation>
    </message>
    <message>
        <source>Server pool</source>
        <translation>Mehrere Zeitserver</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Are you sure you want to change the device&apos;s time setting?</source>
        <translation>Möchten Sie die Zeiteinstellung des Geräts wirklich ändern?</translation>
    </message>
    <message>
        <source>&amp;Set to:</source>
        <translation>&amp;Neue Zeitzone:</translation>
    </message>
</context>
<context>
    <name>VelmoraCli</name>
    <message>
        <source>&quot;velmora-cli --help&quot; lists the commands and their options.</source>
        <translation>„velmora-cli --help“ listet die Befehle und ihre Optionen.</translation>
    </message>
    <message>
        <source>The settings cannot be read (%1); the defaults apply.</source>
        <translation>Die Einstellungen können nicht gelesen werden (%1); es gelten die Vorgaben.</translation>
    </message>
    <message>
        <source>The output cannot be written.</source>
        <translation>Die Ausgabe kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The configuration records cannot be opened: %1</source>
        <translation>Die Konfigurationseinträge können nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The preset&apos;s time zone &quot;%1&quot; is none the tool knows.</source>
        <translation>Die Zeitzone „%1“ der Vorlage kennt das Programm nicht.</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>No logger is attached.</source>
        <translation>Es ist kein Logger angeschlossen.</translation>
    </message>
    <message>
        <source>Several loggers are attached (%1): name one with --port or --serial, or give --all.</source>
        <translation>Mehrere Logger sind angeschlossen (%1): Nennen Sie einen mit --port oder --serial, oder geben Sie --all an.</translation>
    </message>
    <message>
        <source>the time server pool</source>
        <translation>dem Zeitserver-Pool</translation>
    </message>
    <message>
        <source>Fetching the time from %1...</source>
        <translation>Die Zeit wird von %1 geholt...</translation>
    </message>
    <message>
        <source>No answer from %1: the loggers&apos; clocks and time zones are not set, and the records use this computer&apos;s clock.</source>
        <translation>Keine Antwort von %1: Uhren und Zeitzonen der Logger werden nicht gestellt, und die Einträge nutzen die Uhr dieses Computers.</translation>
    </message>
    <message>
        <source>Starting cannot be undone, so it is asked first, and there is no terminal to ask: give --yes to start without asking.</source>
        <translation>Ein Start lässt sich nicht rückgängig machen, darum wird vorher gefragt, und es gibt kein Terminal zum Fragen: Geben Sie --yes an, um ohne Rückfrage zu starten.</translation>
    </message>
    <message>
        <source>The configuration records cannot be kept: %1. The loggers are configured all the same.</source>
        <translation>Die Konfigurationseinträge können nicht gespeichert werden: %1. Die Logger werden trotzdem konfiguriert.</translation>
    </message>
    <message>
        <source>The preset&apos;s time zone %1 is not written, as the clocks are not set.</source>
        <translation>Die Zeitzone %1 der Vorlage wird nicht geschrieben, da die Uhren nicht gestellt werden.</translation>
    </message>
    <message>
        <source>%1 (%2): the loggers&apos; clocks and time zones are not set, and the records use this computer&apos;s clock.</source>
        <translation>%1 (bei %2): Uhren und Zeitzonen der Logger werden nicht gestellt, und die Einträge nutzen die Uhr dieses Computers.</translation>
    </message>
    <message>
        <source>%1 is the logger %2 again: it is worked on once.</source>
        <translation>%1 ist noch einmal der Logger %2: Er wird nur einmal bearbeitet.</translation>
    </message>
</context>
<context>
    <name>VelmoraInterface</name>
    <message>
        <source>I/O error when reading %1: %2</source>
        <translation>E/A-Fehler beim Lesen von %1: %2</translation>
    </message>
</context>
<context>
    <name>VerifyVerb</name>
    <message>
        <source>compare loggers with a preset, without writing</source>
        <translation>Logger mit einer Vorlage vergleichen, ohne zu schreiben</translation>
    </message>
</context>
<context>
    <name>WriteVerb</name>
    <message>
        <source>Do not read the configuration back after writing.</source>
        <translation>Die Konfiguration nach dem Schreiben nicht zurücklesen.</translation>
    </message>
    <message>
        <source>Start each logger once its write verified; a logger whose write did not verify is never started.</source>
        <translation>Jeden Logger starten, sobald sein Schreiben geprüft ist; ein Logger, dessen Schreiben die Prüfung nicht bestand, wird nie gestartet.</translation>
    </message>
    <message>
        <source>write a preset to loggers, read it back and compare (--start: then start them)</source>
        <translation>eine Vorlage in Logger schreiben, zurücklesen und vergleichen (--start: danach starten)</translation>
    </message>
    <message>
        <source>--start starts a logger only after its write verified; it cannot go with --no-verify.</source>
        <translation>--start startet einen Logger nur nach einem geprüften Schreiben; es geht nicht zusammen mit --no-verify.</translation>
    </message>
    <message>
        <source>--yes answers the start question; it goes with --start.</source>
        <translation>--yes beantwortet die Startfrage; es gehört zu --start.</translation>
    </message>
</context>
<context>
    <name>WriteVerification</name>
    <message>
        <source>Minimum temperature</source>
        <translation>Mindesttemperatur</translation>
    </message>
    <message>
        <source>Maximum temperature</source>
        <translation>Höchsttemperatur</translation>
    </message>
    <message>
        <source>Sampling time</source>
        <translation>Messintervall</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Startverzögerung</translation>
    </message>
    <message>
        <source>Button lock</source>
        <translation>Tastensperre</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Shipment type</source>
        <translation>Versandart</translation>
    </message>
    <message>
        <source>Security and START/STOP policies</source>
        <translation>Sicherheits- und START/STOP-Richtlinien</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Automatic START</source>
        <translation>Automatischer START</translation>
    </message>
    <message>
        <source>Automatic STOP</source>
        <translation>Automatischer STOP</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Prepares a Velmora USB temperature data logger for a shipment: reads and sets its configuration, report texts and clock, and starts the recording.</source>
        <translation>Bereitet einen Velmora-USB-Temperaturdatenlogger für einen Versand vor: liest und setzt seine Konfiguration, die Berichtstexte und die Uhr und startet die Aufzeichnung.</translation>
    </message>
    <message>
        <source>Print the diagnostic log as well.</source>
        <translation>Auch das Diagnoseprotokoll ausgeben.</translation>
    </message>
</context>
</TS>
