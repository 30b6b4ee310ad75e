<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AdvancedOptionsDialog</name>
    <message>
        <source>Advanced Options</source>
        <translation>Opzioni avanzate</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;em&gt;Hover the mouse over any item for more information.&lt;/em&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;em&gt;Passa il mouse su una voce per ulteriori informazioni.&lt;/em&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>&lt;p&gt;Prevent physical button from changing SAMPLE TIME and TEMPERATURE MONITORING RANGE configurations.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Impedisce al pulsante fisico di modificare le impostazioni INTERVALLO DI CAMPIONAMENTO e INTERVALLO DI MONITORAGGIO DELLA TEMPERATURA.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Requires password to perform any configuration via software tool.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Richiede una password per qualsiasi configurazione tramite il software.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Require password for software configuration</source>
        <translation>Richiedi la password per la configurazione tramite software</translation>
    </message>
    <message>
        <source>&lt;p&gt;Upon USB connection in the DONE state, device will automatically appear as a USB thumb drive containing the reports.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al collegamento USB nello stato DONE, il dispositivo comparirà automaticamente come chiavetta USB contenente i report.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not require password to view reports</source>
        <translation>Non richiedere la password per visualizzare i report</translation>
    </message>
    <message>
        <source>&lt;p&gt;Upon USB connection in the DONE state, the device will require the password only &lt;b&gt;once&lt;/b&gt; to generate the reports. The device must be unlocked using this tool. After unlocking, it will &lt;b&gt;always&lt;/b&gt; appear as a USB thumb drive with the reports.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al collegamento USB nello stato DONE, il dispositivo richiederà la password solo &lt;b&gt;una volta&lt;/b&gt; per generare i report. Il dispositivo deve essere sbloccato con questo strumento. Dopo lo sblocco, comparirà &lt;b&gt;sempre&lt;/b&gt; come chiavetta USB con i report.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Require password only to access report for the first time</source>
        <translation>Richiedi la password solo al primo accesso ai report</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Upon &lt;span style=&quot; font-weight:600;&quot;&gt;every&lt;/span&gt; USB connection in the DONE state, the device will require the password to display the reports. The device must be unlocked using this tool. After unlocking, it will appear as a USB thumb drive with the reports until it is disconnected.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A &lt;span style=&quot; font-weight:600;&quot;&gt;ogni&lt;/span&gt; collegamento USB nello stato DONE, il dispositivo richiederà la password per mostrare i report. Il dispositivo deve essere sbloccato con questo strumento. Dopo lo sblocco, comparirà come chiavetta USB con i report fino alla disconnessione.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Require password always when accessing reports</source>
        <translation>Richiedi sempre la password per accedere ai report</translation>
    </message>
    <message>
        <source>Start &amp;&amp; Stop Policies</source>
        <translation>Criteri di avvio &amp;&amp; arresto</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allow the START of the device (entering RECORDING mode) via the &lt;span style=&quot; font-weight:600;&quot;&gt;Multifunction Button &lt;/span&gt;(i.e., via two &lt;span style=&quot; font-style:italic;&quot;&gt;5 second clicks&lt;/span&gt;, or via 12 short clicks).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Consente lo START del dispositivo (passaggio alla modalità RECORDING) tramite il &lt;span style=&quot; font-weight:600;&quot;&gt;pulsante multifunzione &lt;/span&gt;(ovvero con due &lt;span style=&quot; font-style:italic;&quot;&gt;pressioni da 5 secondi&lt;/span&gt; o con 12 pressioni brevi).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow START via physical button</source>
        <translation>Consenti lo START tramite il pulsante fisico</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allows the logger to be placed in RECORDING mode via this software tool.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Consente di portare il logger in modalità RECORDING tramite questo software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow START via software tool</source>
        <translation>Consenti lo START tramite il software</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allow the STOP of the device (entering DONE mode) via the &lt;span style=&quot; font-weight:600;&quot;&gt;Multifunction Button &lt;/span&gt;(i.e., via two &lt;span style=&quot; font-style:italic;&quot;&gt;5 second clicks&lt;/span&gt;, or via 12 short clicks).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Consente lo STOP del dispositivo (passaggio alla modalità DONE) tramite il &lt;span style=&quot; font-weight:600;&quot;&gt;pulsante multifunzione &lt;/span&gt;(ovvero con due &lt;span style=&quot; font-style:italic;&quot;&gt;pressioni da 5 secondi&lt;/span&gt; o con 12 pressioni brevi).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow STOP via physical button</source>
        <translation>Consenti lo STOP tramite il pulsante fisico</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allows a device in the RECORDING state to immediately STOP into the DONE state when attached to an USB port. The &lt;span style=&quot; font-style:italic;&quot;&gt;Velmora Configuration Tool&lt;/span&gt; is &lt;span style=&quot; font-weight:600;&quot;&gt;not&lt;/span&gt; required.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Consente a un dispositivo nello stato RECORDING di eseguire subito lo STOP e passare allo stato DONE quando viene collegato a una porta USB. Il &lt;span style=&quot; font-style:italic;&quot;&gt;Velmora Configuration Tool&lt;/span&gt; &lt;span style=&quot; font-weight:600;&quot;&gt;non&lt;/span&gt; è necessario.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>STOP device immediately when attached to USB port</source>
        <translation>Esegui subito lo STOP del dispositivo al collegamento a una porta USB</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Device will automatically START on set date. Time zone is the same as configured on the device.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Il dispositivo eseguirà automaticamente lo START alla data impostata. Il fuso orario è quello configurato sul dispositivo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>START automatically on: -</source>
        <translation>START automatico il: -</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Device will automatically STOP on set date. Time zone is the same as configured on the device.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Il dispositivo eseguirà automaticamente lo STOP alla data impostata. Il fuso orario è quello configurato sul dispositivo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>STOP automatically on: -</source>
        <translation>STOP automatico il: -</translation>
    </message>
    <message>
        <source>Multiuse device options</source>
        <translation>Opzioni per dispositivi multiuso</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A Multiuse logger can be RESET at &lt;span style=&quot; font-weight:600;&quot;&gt;any&lt;/span&gt; time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Un logger multiuso può essere sottoposto a RESET in &lt;span style=&quot; font-weight:600;&quot;&gt;qualsiasi&lt;/span&gt; momento.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow device RESET at any time</source>
        <translation>Consenti il RESET del dispositivo in qualsiasi momento</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A Multiuse device can be RESET &lt;span style=&quot; font-weight:600;&quot;&gt;only&lt;/span&gt; in the DONE state (i.e., after measurements have been stopped).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Un dispositivo multiuso può essere sottoposto a RESET &lt;span style=&quot; font-weight:600;&quot;&gt;solo&lt;/span&gt; nello stato DONE (ovvero dopo l&apos;arresto delle misurazioni).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow device RESET only after STOP</source>
        <translation>Consenti il RESET del dispositivo solo dopo lo STOP</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Changes will take full effect upon disconnecting the Velmora from the USB port.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Le modifiche avranno pieno effetto dopo aver scollegato il Velmora dalla porta USB.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Allow device RESET only after reports are generated</source>
        <translation>Consenti il RESET del dispositivo solo dopo la generazione dei report</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A Multiuse device can be RESET &lt;span style=&quot;font-weight:600;&quot;&gt;only&lt;/span&gt; in the DONE state (i.e., after measurements have been stopped) after viewing the reports at least once.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Un dispositivo multiuso può essere sottoposto a RESET &lt;span style=&quot;font-weight:600;&quot;&gt;solo&lt;/span&gt; nello stato DONE (ovvero dopo l&apos;arresto delle misurazioni) e dopo che i report sono stati visualizzati almeno una volta.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty password field</source>
        <translation>Campo password vuoto</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please specify a password or disable any options requering it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Specifica una password o disattiva le opzioni che la richiedono.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password too long</source>
        <translation>Password troppo lunga</translation>
    </message>
    <message>
        <source>Password may not be larger than %1 characters.
Your input was truncated.</source>
        <translation>La password non può superare i %1 caratteri.
Il testo inserito è stato troncato.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>&lt;p&gt;Once a device is password protected, it can only be unlocked with the &lt;b&gt;Velmora Configuration Tool&lt;/b&gt;.&lt;br&gt;Ensure that the customer receiving the logger can install and use this software before shipping a locked &lt;b&gt;Velmora USB&lt;/b&gt;.&lt;br&gt;Furthermore, note that it is &lt;b&gt;not possible&lt;/b&gt; to recover or restore the password of a locked device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una volta protetto da password, un dispositivo può essere sbloccato solo con il &lt;b&gt;Velmora Configuration Tool&lt;/b&gt;.&lt;br&gt;Prima di spedire un &lt;b&gt;Velmora USB&lt;/b&gt; bloccato, assicurati che il cliente che riceverà il logger possa installare e usare questo software.&lt;br&gt;Tieni inoltre presente che &lt;b&gt;non è possibile&lt;/b&gt; recuperare o ripristinare la password di un dispositivo bloccato.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Invalid START date</source>
        <translation>Data di START non valida</translation>
    </message>
    <message>
        <source>&lt;p&gt;The START date/time must be at least %1 minutes after the current date/time. Please check your settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La data/ora di START deve essere almeno %1 minuti dopo la data/ora attuale. Controlla le impostazioni.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Invalid STOP date</source>
        <translation>Data di STOP non valida</translation>
    </message>
    <message>
        <source>&lt;p&gt;The STOP date/time must be at least %1 minutes after the current date/time. Please check your settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La data/ora di STOP deve essere almeno %1 minuti dopo la data/ora attuale. Controlla le impostazioni.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Invalid START and STOP date</source>
        <translation>Date di START e STOP non valide</translation>
    </message>
    <message>
        <source>&lt;p&gt;The STOP date/time must be at least %1 minutes after the START date/time. Please check your settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La data/ora di STOP deve essere almeno %1 minuti dopo la data/ora di START. Controlla le impostazioni.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No START enabled</source>
        <translation>Nessuna opzione di START attiva</translation>
    </message>
    <message>
        <source>&lt;p&gt;No valid START configuration enabled.&lt;br&gt;Please enable at least &lt;b&gt;one&lt;/b&gt; START option.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nessuna configurazione di START valida attivata.&lt;br&gt;Attiva almeno &lt;b&gt;una&lt;/b&gt; opzione di START.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No STOP enabled</source>
        <translation>Nessuna opzione di STOP attiva</translation>
    </message>
    <message>
        <source>&lt;p&gt;No valid STOP configuration enabled.&lt;br&gt;Please enable at least &lt;b&gt;one&lt;/b&gt; STOP option.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nessuna configurazione di STOP valida attivata.&lt;br&gt;Attiva almeno &lt;b&gt;una&lt;/b&gt; opzione di STOP.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your current security configuration is &lt;b&gt;valid&lt;/b&gt;.&lt;br&gt; However, it only allows a RESET after the reports are generated, and &lt;em&gt;report generation&lt;/em&gt; is password protected.&lt;br&gt;Please note that, in such configuration, forgetting the device&apos;s password will render it inoperative and non-resettable.&lt;br&gt;Please store its password properly.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La configurazione di sicurezza attuale è &lt;b&gt;valida&lt;/b&gt;.&lt;br&gt; Tuttavia consente il RESET solo dopo la generazione dei report, e la &lt;em&gt;generazione dei report&lt;/em&gt; è protetta da password.&lt;br&gt;Tieni presente che, con questa configurazione, se la password del dispositivo viene dimenticata, il dispositivo diventerà inutilizzabile e non potrà più essere sottoposto a RESET.&lt;br&gt;Conserva la password in un luogo sicuro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>START automatically on: </source>
        <translation>START automatico il: </translation>
    </message>
    <message>
        <source>STOP automatically on: </source>
        <translation>STOP automatico il: </translation>
    </message>
    <message>
        <source>Select a START Date and Time</source>
        <translation>Seleziona data e ora di START</translation>
    </message>
    <message>
        <source>Select a STOP Date and Time</source>
        <translation>Seleziona data e ora di STOP</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Adesso</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Disable changes via &amp;button</source>
        <translation>&amp;Disattiva le modifiche tramite il pulsante</translation>
    </message>
    <message>
        <source>Require password for software &amp;configuration</source>
        <translation>&amp;Richiedi la password per la configurazione tramite software</translation>
    </message>
    <message>
        <source>Do &amp;not require password to view reports</source>
        <translation>&amp;Non richiedere la password per visualizzare i report</translation>
    </message>
    <message>
        <source>Require password only to access report for the &amp;first time</source>
        <translation>Richiedi la password solo &amp;al primo accesso ai report</translation>
    </message>
    <message>
        <source>Require password al&amp;ways when accessing reports</source>
        <translation>Richiedi &amp;sempre la password per accedere ai report</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Mostra</translation>
    </message>
    <message>
        <source>Allow &amp;START via physical button</source>
        <translation>&amp;Consenti lo START tramite il pulsante fisico</translation>
    </message>
    <message>
        <source>Allow START via s&amp;oftware tool</source>
        <translation>Consenti &amp;lo START tramite il software</translation>
    </message>
    <message>
        <source>Allow S&amp;TOP via physical button</source>
        <translation>Consenti lo STOP &amp;tramite il pulsante fisico</translation>
    </message>
    <message>
        <source>STOP device immediately when attached to &amp;USB port</source>
        <translation>&amp;Esegui subito lo STOP del dispositivo al collegamento a una porta USB</translation>
    </message>
    <message>
        <source>Choose the START date and time</source>
        <translation>Scegli la data e l&apos;ora dello START</translation>
    </message>
    <message>
        <source>START date and time</source>
        <translation>Data e ora dello START</translation>
    </message>
    <message>
        <source>Choose the STOP date and time</source>
        <translation>Scegli la data e l&apos;ora dello STOP</translation>
    </message>
    <message>
        <source>STOP date and time</source>
        <translation>Data e ora dello STOP</translation>
    </message>
    <message>
        <source>Allow device RESET at any ti&amp;me</source>
        <translation>Consenti &amp;il RESET del dispositivo in qualsiasi momento</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>write</source>
        <translation>scrittura</translation>
    </message>
    <message>
        <source>verification</source>
        <translation>verifica</translation>
    </message>
    <message>
        <source>start</source>
        <translation>avvio</translation>
    </message>
    <message>
        <source>%1: the record of this %2 could not be kept: %3</source>
        <translation>%1: non è stato possibile conservare il record di questa %2: %3</translation>
    </message>
    <message>
        <source>Interrupted: each logger stops after the command it is running.</source>
        <translation>Interrotto: ogni logger si ferma dopo il comando in corso.</translation>
    </message>
    <message>
        <source>Start the recording of %1? It cannot be undone. [y/N] </source>
        <translation>Avviare la registrazione di %1? Non si può annullare. [s/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>s</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>The logger refused the password. </source>
        <translation>Il logger ha rifiutato la password. </translation>
    </message>
    <message>
        <source>sender %1</source>
        <translation>mittente %1</translation>
    </message>
    <message>
        <source>Password of the locked logger on %1: </source>
        <translation>Password del logger bloccato su %1: </translation>
    </message>
    <message>
        <source>write&apos;s beginning</source>
        <translation>scrittura iniziata</translation>
    </message>
    <message>
        <source>No configuration records are kept for this command.</source>
        <translation>Per questo comando non si conservano record di configurazione.</translation>
    </message>
    <message>
        <source>%1: the record that its write began could not be kept (%2): had the program ended during the write, nothing would show that the logger may be half-written.</source>
        <translation>%1: non è stato possibile conservare il record dell’inizio della sua scrittura (%2): se il programma fosse terminato durante la scrittura, nulla mostrerebbe che il logger potrebbe essere scritto a metà.</translation>
    </message>
    <message>
        <source>Interrupted: each logger stops after the command it is running; the verifications running are finished first, so that their records say what the loggers hold: %1.</source>
        <translation>Interrotto: ogni logger si ferma dopo il comando in corso; le verifiche in corso vengono prima portate a termine, perché i loro record dicano che cosa contengono i logger: %1.</translation>
    </message>
    <message>
        <source>Interrupted again: the program ends now, without waiting for the loggers.</source>
        <translation>Interrotto di nuovo: il programma termina ora, senza attendere i logger.</translation>
    </message>
</context>
<context>
    <name>CertificateVerb</name>
    <message>
        <source>The record, by the number history lists.</source>
        <translation>Il record, con il numero elencato da history.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>The PDF file to write.</source>
        <translation>Il file PDF da scrivere.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>a record as a one-page PDF</source>
        <translation>un record come PDF di una pagina</translation>
    </message>
    <message>
        <source>certificate needs --record ID, the number history lists.</source>
        <translation>certificate richiede --record ID, il numero elencato da history.</translation>
    </message>
    <message>
        <source>certificate needs --out FILE.pdf.</source>
        <translation>certificate richiede --out FILE.pdf.</translation>
    </message>
</context>
<context>
    <name>ChainReport</name>
    <message>
        <source>The %1 records of station %2 are intact.</source>
        <translation>I %1 record della postazione %2 sono integri.</translation>
    </message>
    <message>
        <source>Record %1 (number %2 of station %3) was changed after it was written.</source>
        <translation>Il record %1 (numero %2 della postazione %3) è stato modificato dopo essere stato scritto.</translation>
    </message>
    <message>
        <source>Record number %1 of station %2 was removed; it stood before record %3.</source>
        <translation>Il record numero %1 della postazione %2 è stato rimosso; precedeva il record %3.</translation>
    </message>
    <message>
        <source>Records number %1 to %2 of station %3 were removed; they stood before record %4.</source>
        <translation>I record dal numero %1 al %2 della postazione %3 sono stati rimossi; precedevano il record %4.</translation>
    </message>
    <message>
        <source>Record %1 (number %2 of station %3) was inserted: it is not part of the chain.</source>
        <translation>Il record %1 (numero %2 della postazione %3) è stato inserito: non fa parte della catena.</translation>
    </message>
    <message>
        <source>Record %1 of station %2 does not follow record %3: one of them was changed or inserted.</source>
        <translation>Il record %1 della postazione %2 non segue il record %3: uno dei due è stato modificato o inserito.</translation>
    </message>
    <message>
        <source>The records of station %1 could not be read: %2</source>
        <translation>Non è stato possibile leggere i record della postazione %1: %2</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 takes no further arguments; options begin with &quot;--&quot;.</source>
        <translation>%1 non accetta altri argomenti; le opzioni iniziano con «--».</translation>
    </message>
    <message>
        <source>Usage: %1 %2 [options]</source>
        <translation>Uso: %1 %2 [opzioni]</translation>
    </message>
    <message>
        <source>--format takes text, json or csv.</source>
        <translation>--format accetta text, json o csv.</translation>
    </message>
    <message>
        <source>--format takes text or json.</source>
        <translation>--format accetta text o json.</translation>
    </message>
    <message>
        <source>--serial names one logger; give --port several times for several.</source>
        <translation>--serial indica un solo logger; per più logger ripetere --port.</translation>
    </message>
    <message>
        <source>--port and --serial need a value.</source>
        <translation>--port e --serial richiedono un valore.</translation>
    </message>
    <message>
        <source>--password-file needs a file name.</source>
        <translation>--password-file richiede un nome di file.</translation>
    </message>
    <message>
        <source>%1 needs --preset FILE.</source>
        <translation>%1 richiede --preset FILE.</translation>
    </message>
    <message>
        <source>Give --time-server HOST or --no-time, not both.</source>
        <translation>Indicare --time-server HOST o --no-time, non entrambi.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Output as human text (default), as JSON lines for scripts, or (history) as CSV.</source>
        <translation>Uscita come testo leggibile (predefinito), come righe JSON per gli script o (history) come CSV.</translation>
    </message>
    <message>
        <source>text|json</source>
        <translation>text|json</translation>
    </message>
    <message>
        <source>Print the diagnostic log (the exchanges with the loggers) on the error output.</source>
        <translation>Scrive il registro diagnostico (gli scambi con i logger) sull’uscita degli errori.</translation>
    </message>
    <message>
        <source>The logger on this serial port (any path, a pseudo-terminal too); give it again for more.</source>
        <translation>Il logger su questa porta seriale (qualsiasi percorso, anche uno pseudo-terminale); ripetere per altri.</translation>
    </message>
    <message>
        <source>path</source>
        <translation>percorso</translation>
    </message>
    <message>
        <source>The logger with this serial number.</source>
        <translation>Il logger con questo numero di serie.</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>numero di serie</translation>
    </message>
    <message>
        <source>Every logger attached, side by side.</source>
        <translation>Tutti i logger collegati, in parallelo.</translation>
    </message>
    <message>
        <source>Unlock locked loggers with the password on the first line of this file (readable by you only). Otherwise VELMORA_PASSWORD, or a question on the terminal.</source>
        <translation>Sblocca i logger bloccati con la password nella prima riga di questo file (leggibile solo da lei). Altrimenti VELMORA_PASSWORD o una domanda sul terminale.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>The preset file (.vpr) to write or compare.</source>
        <translation>Il file di preimpostazione (.vpr) da scrivere o confrontare.</translation>
    </message>
    <message>
        <source>Change one preset key for this run, in the preset&apos;s own form (samplet=900, sender=ACME, type=Air...); repeat for more.</source>
        <translation>Cambia una chiave della preimpostazione per questa esecuzione, nella forma della preimpostazione (samplet=900, sender=ACME, type=Air...); ripetere per altre.</translation>
    </message>
    <message>
        <source>key=value</source>
        <translation>chiave=valore</translation>
    </message>
    <message>
        <source>Start without asking (needed when no terminal can be asked).</source>
        <translation>Avvia senza chiedere (necessario quando non c’è un terminale a cui chiedere).</translation>
    </message>
    <message>
        <source>Set the clocks by this time server instead of the settings&apos; choice.</source>
        <translation>Regola gli orologi con questo server dell’ora invece di quello delle impostazioni.</translation>
    </message>
    <message>
        <source>host</source>
        <translation>host</translation>
    </message>
    <message>
        <source>Leave the loggers&apos; clocks and time zones alone; records use this computer&apos;s clock.</source>
        <translation>Lascia invariati orologi e fusi orari dei logger; i record usano l’orologio di questo computer.</translation>
    </message>
    <message>
        <source>A password is never taken on the command line, where every user of this computer can read it: use --password-file FILE, the environment variable VELMORA_PASSWORD or the question on the terminal.</source>
        <translation>Una password non viene mai accettata sulla riga di comando, dove ogni utente di questo computer può leggerla: usare --password-file FILE, la variabile d’ambiente VELMORA_PASSWORD o la domanda sul terminale.</translation>
    </message>
    <message>
        <source>Name a command.</source>
        <translation>Indicare un comando.</translation>
    </message>
    <message>
        <source>Name a command before the options.</source>
        <translation>Indicare il comando prima delle opzioni.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Comando sconosciuto «%1».</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings richiede un nome di file.</translation>
    </message>
    <message>
        <source>The settings file, which also says where the configuration records are kept (default: vlconf in the working directory, as the window has it).</source>
        <translation>Il file delle impostazioni, che indica anche dove sono conservati i record di configurazione (predefinito: vlconf nella cartella di lavoro, come per la finestra).</translation>
    </message>
    <message>
        <source>Give one kind of target: --port (several times if need be) or --all, or --serial.</source>
        <translation>Indicare un solo tipo di destinazione: --port (più volte se serve) o --all, oppure --serial.</translation>
    </message>
    <message>
        <source>Wait longer for each reply (the slow reply windows, as the setting disablefast=1 gives them): for a busy computer, on which late replies fail reads and writes.</source>
        <translation>Attende più a lungo ogni risposta (le finestre di risposta lente, come le dà l’impostazione disablefast=1): per un computer occupato, sul quale le risposte in ritardo fanno fallire letture e scritture.</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options]</source>
        <translation>Uso: %1 &lt;comando&gt; [opzioni]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>A target is --port PATH (repeatable), --serial SERIAL or --all (with --port: those ports besides); without one, the only logger attached. Two paths to one device are one logger, worked on once.
--settings FILE names the settings, and with them the records (default: vlconf in the working directory).
Exit status: 0 all succeeded, 1 a logger failed, 2 usage error, 3 a logger holds other values than written, 4 a logger stayed locked.
&quot;%1 &lt;command&gt; --help&quot; lists the options of a command.</source>
        <translation>Una destinazione è --port PERCORSO (ripetibile), --serial NUMERO o --all (con --port: anche quelle porte); senza, l’unico logger collegato. Due percorsi verso un solo dispositivo sono un solo logger, trattato una volta.
--settings FILE indica le impostazioni e con esse i record (predefinito: vlconf nella cartella di lavoro).
Stato di uscita: 0 tutto riuscito, 1 un logger non è riuscito, 2 errore d’uso, 3 un logger contiene valori diversi da quelli scritti, 4 un logger è rimasto bloccato.
«%1 &lt;comando&gt; --help» elenca le opzioni di un comando.</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>warning: %1</source>
        <translation>avviso: %1</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>connessione</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>lettura</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>scrittura</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>verifica</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>avvio</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fatto</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>(record %1)</source>
        <translation>(record %1)</translation>
    </message>
    <message>
        <source>%1: wanted %2, found %3</source>
        <translation>%1: voluto %2, trovato %3</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORTA</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>N. DI SERIE</translation>
    </message>
    <message>
        <source>FIRMWARE</source>
        <translation>FIRMWARE</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>STATE</source>
        <translation>STATO</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>BATTERIA</translation>
    </message>
    <message>
        <source>(locked)</source>
        <translation>(bloccato)</translation>
    </message>
    <message>
        <source>locked, %1</source>
        <translation>bloccato, %1</translation>
    </message>
    <message>
        <source>low</source>
        <translation>scarica</translation>
    </message>
    <message>
        <source>good</source>
        <translation>carica</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>ESITO</translation>
    </message>
    <message>
        <source>MISMATCHED</source>
        <translation>DIVERGENTI</translation>
    </message>
    <message>
        <source>No logger is attached.</source>
        <translation>Nessun logger è collegato.</translation>
    </message>
    <message>
        <source>Interrupted.</source>
        <translation>Interrotto.</translation>
    </message>
    <message>
        <source>Left half-written, write them again: %1.</source>
        <translation>Rimasti scritti a metà, scriverli di nuovo: %1.</translation>
    </message>
    <message>
        <source>Unchanged: %1.</source>
        <translation>Invariati: %1.</translation>
    </message>
    <message>
        <source>(records %1)</source>
        <translation>(record %1)</translation>
    </message>
</context>
<context>
    <name>ConfigurationCertificate</name>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Revisione hardware</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Time source</source>
        <translation>Fonte dell&apos;ora</translation>
    </message>
    <message>
        <source>Tool version</source>
        <translation>Versione del programma</translation>
    </message>
    <message>
        <source>What was done</source>
        <translation>Che cosa è stato fatto</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Come scritto</translation>
    </message>
    <message>
        <source>As read</source>
        <translation>Come letto</translation>
    </message>
    <message>
        <source>Read back</source>
        <translation>Riletto</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>%1, number %2 of station %3</source>
        <translation>%1, numero %2 della postazione %3</translation>
    </message>
    <message>
        <source>Record identifier</source>
        <translation>Identificativo del record</translation>
    </message>
    <message>
        <source>Hash (SHA-256)</source>
        <translation>Hash (SHA-256)</translation>
    </message>
    <message>
        <source>not given yet: the record waits for the records server</source>
        <translation>non ancora assegnato: il record attende il server dei record</translation>
    </message>
    <message>
        <source>Previous record&apos;s hash</source>
        <translation>Hash del record precedente</translation>
    </message>
    <message>
        <source>(none: the station&apos;s first record)</source>
        <translation>(nessuno: primo record della postazione)</translation>
    </message>
    <message>
        <source>Issued %1 with Velmora Configuration Tool %2.</source>
        <translation>Emesso il %1 con Velmora Configuration Tool %2.</translation>
    </message>
    <message>
        <source>Tamper evidence</source>
        <translation>Prova di integrità</translation>
    </message>
    <message>
        <source>Configuration certificate</source>
        <translation>Certificato di configurazione</translation>
    </message>
    <message>
        <source>Logger %1, configured with Velmora Configuration Tool</source>
        <translation>Logger %1, configurato con Velmora Configuration Tool</translation>
    </message>
    <message>
        <source>The certificate could not be written to %1: %2</source>
        <translation>Impossibile scrivere il certificato in %1: %2</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>impossibile avviare il PDF</translation>
    </message>
    <message>
        <source>The configuration was written and read back from the logger as written.</source>
        <translation>La configurazione è stata scritta e riletta dal logger come scritta.</translation>
    </message>
    <message>
        <source>The configuration was read back from the logger as it was compared.</source>
        <translation>La configurazione è stata riletta dal logger così come è stata confrontata.</translation>
    </message>
    <message>
        <source>Not verified: the logger reads back settings other than those written.</source>
        <translation>Non verificata: il logger rilegge impostazioni diverse da quelle scritte.</translation>
    </message>
    <message>
        <source>Not verified: the read-back of the configuration did not complete.</source>
        <translation>Non verificata: la rilettura della configurazione non è stata completata.</translation>
    </message>
    <message>
        <source>Not verified: the configuration was written but not read back.</source>
        <translation>Non verificata: la configurazione è stata scritta ma non riletta.</translation>
    </message>
    <message>
        <source>Not verified: no write or read-back of this configuration is recorded.</source>
        <translation>Non verificata: non risulta alcuna scrittura né rilettura di questa configurazione.</translation>
    </message>
    <message>
        <source>Not verified: the write of the configuration did not complete.</source>
        <translation>Non verificata: la scrittura della configurazione non è stata completata.</translation>
    </message>
    <message>
        <source>Configured and verified by</source>
        <translation>Configurato e verificato da</translation>
    </message>
    <message>
        <source>Verified by</source>
        <translation>Verificato da</translation>
    </message>
    <message>
        <source>Configured by (not verified)</source>
        <translation>Configurato da (non verificato)</translation>
    </message>
    <message>
        <source>Recorded by (not verified)</source>
        <translation>Registrato da (non verificato)</translation>
    </message>
    <message>
        <source>Time and clock</source>
        <translation>Ora e orologio</translation>
    </message>
    <message>
        <source>The records hold no configuration of the logger.</source>
        <translation>I record non contengono alcuna configurazione del logger.</translation>
    </message>
    <message>
        <source>The configuration was not read back from the logger after it was written.</source>
        <translation>La configurazione non è stata riletta dal logger dopo la scrittura.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>The records show no start of the logger with this tool after this configuration.</source>
        <translation>I record non mostrano alcun avvio del logger con questo programma dopo questa configurazione.</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Registrazione avviata</translation>
    </message>
    <message>
        <source>Start attempted</source>
        <translation>Avvio tentato</translation>
    </message>
    <message>
        <source>Site or company</source>
        <translation>Sede o azienda</translation>
    </message>
    <message>
        <source>(not set in the settings)</source>
        <translation>(non indicata nelle impostazioni)</translation>
    </message>
    <message>
        <source>Station and user</source>
        <translation>Postazione e utente</translation>
    </message>
    <message>
        <source>%1, operating-system user %2</source>
        <translation>%1, utente del sistema operativo %2</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Velmora Configuration Tool %1</source>
        <translation>Velmora Configuration Tool %1</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>Record di %1</translation>
    </message>
    <message>
        <source>Each hash covers every detail of its record and the records of the station before it. The history of the Velmora Configuration Tool shows the same hash for the record as long as nothing was changed.</source>
        <translation>Ogni hash copre ogni dettaglio del suo record e i record precedenti della postazione. La cronologia di Velmora Configuration Tool mostra lo stesso hash per il record finché nulla è stato modificato.</translation>
    </message>
    <message>
        <source>Configuration record — NOT VERIFIED</source>
        <translation>Registro di configurazione — NON VERIFICATO</translation>
    </message>
    <message>
        <source>the PDF could not be continued</source>
        <translation>impossibile proseguire il PDF</translation>
    </message>
    <message>
        <source>%1, logger %2 · Velmora Configuration Tool %3 · Page %4 of %5</source>
        <translation>%1, logger %2 · Velmora Configuration Tool %3 · Pagina %4 di %5</translation>
    </message>
</context>
<context>
    <name>ConfigurationWords</name>
    <message>
        <source>Device name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Revisione hardware</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Clock of the logger</source>
        <translation>Orologio del logger</translation>
    </message>
    <message>
        <source>Time zone of the logger</source>
        <translation>Fuso orario del logger</translation>
    </message>
    <message>
        <source>Sampling time</source>
        <translation>Intervallo di campionamento</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Ritardo di avvio</translation>
    </message>
    <message>
        <source>Minimum temperature</source>
        <translation>Temperatura minima</translation>
    </message>
    <message>
        <source>Maximum temperature</source>
        <translation>Temperatura massima</translation>
    </message>
    <message>
        <source>allowed</source>
        <translation>consentito</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Mittente</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Shipment type</source>
        <translation>Tipo di spedizione</translation>
    </message>
    <message>
        <source>Automatic START</source>
        <translation>START automatico</translation>
    </message>
    <message>
        <source>off</source>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>Automatic STOP</source>
        <translation>STOP automatico</translation>
    </message>
    <message>
        <source>Last reset</source>
        <translation>Ultimo reset</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>low</source>
        <translation>scarica</translation>
    </message>
    <message>
        <source>good</source>
        <translation>carica</translation>
    </message>
    <message>
        <source>Password for configuration</source>
        <translation>Password per la configurazione</translation>
    </message>
    <message>
        <source>required</source>
        <translation>richiesta</translation>
    </message>
    <message>
        <source>not required</source>
        <translation>non richiesta</translation>
    </message>
    <message>
        <source>every time</source>
        <translation>ogni volta</translation>
    </message>
    <message>
        <source>the first time only</source>
        <translation>solo la prima volta</translation>
    </message>
    <message>
        <source>Password for the reports</source>
        <translation>Password per i report</translation>
    </message>
    <message>
        <source>START with the button</source>
        <translation>START con il pulsante</translation>
    </message>
    <message>
        <source>START with this tool</source>
        <translation>START con questo programma</translation>
    </message>
    <message>
        <source>STOP with the button</source>
        <translation>STOP con il pulsante</translation>
    </message>
    <message>
        <source>STOP when plugged into USB</source>
        <translation>STOP al collegamento USB</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>only after STOP</source>
        <translation>solo dopo lo STOP</translation>
    </message>
    <message>
        <source>at any time</source>
        <translation>in qualsiasi momento</translation>
    </message>
    <message>
        <source>Policies word</source>
        <translation>Parola delle regole</translation>
    </message>
    <message>
        <source>%1 (set from the reference time)</source>
        <translation>%1 (impostato sull&apos;ora di riferimento)</translation>
    </message>
    <message>
        <source>No read-back comparison was recorded.</source>
        <translation>Non è stato registrato alcun confronto per rilettura.</translation>
    </message>
    <message>
        <source>All %1 checked settings read back as written.</source>
        <translation>Tutte le %1 impostazioni verificate sono state rilette come scritte.</translation>
    </message>
    <message>
        <source>%1 of %2 checked settings read back differently: %3.</source>
        <translation>%1 di %2 impostazioni verificate sono state rilette diversamente: %3.</translation>
    </message>
    <message>
        <source>Policies</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>read back as written</source>
        <translation>riletto come scritto</translation>
    </message>
    <message>
        <source>read back as %1</source>
        <translation>riletto come %1</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrittura</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>Discrepanza</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>non letto</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>In registrazione</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>the computer&apos;s clock (no time server was used)</source>
        <translation>l&apos;orologio del computer (non è stato usato alcun server dell&apos;ora)</translation>
    </message>
    <message>
        <source>time server %1</source>
        <translation>server dell&apos;ora %1</translation>
    </message>
    <message>
        <source>stratum %1</source>
        <translation>strato %1</translation>
    </message>
    <message>
        <source>the computer&apos;s clock was exact</source>
        <translation>l&apos;orologio del computer era esatto</translation>
    </message>
    <message>
        <source>the computer&apos;s clock was %1 ms behind</source>
        <translation>l&apos;orologio del computer era indietro di %1 ms</translation>
    </message>
    <message>
        <source>the computer&apos;s clock was %1 ms ahead</source>
        <translation>l&apos;orologio del computer era avanti di %1 ms</translation>
    </message>
    <message>
        <source>set (changed)</source>
        <translation>impostata (modificata)</translation>
    </message>
    <message>
        <source>set (unchanged)</source>
        <translation>impostata (invariata)</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>rimossa</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 ore</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 secondo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message>
        <source>not allowed</source>
        <translation>non consentito</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Button lock</source>
        <translation>Blocco del pulsante</translation>
    </message>
    <message>
        <source>on</source>
        <translation>attivato</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non impostata</translation>
    </message>
    <message>
        <source>Not checkable by read-back: %1.</source>
        <translation>Non verificabile rileggendo: %1.</translation>
    </message>
    <message>
        <source>not checkable by read-back</source>
        <translation>non verificabile rileggendo</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Sconosciuto (%1)</translation>
    </message>
    <message>
        <source>No setting could be checked by read-back.</source>
        <translation>Nessuna impostazione ha potuto essere verificata rileggendo.</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>accettata</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rifiutata</translation>
    </message>
    <message>
        <source>Temperature range</source>
        <translation>Intervallo di temperatura</translation>
    </message>
    <message>
        <source>Commit of the texts</source>
        <translation>Conferma dei testi</translation>
    </message>
    <message>
        <source>The logger acknowledged none of the settings written.</source>
        <translation>Il logger non ha confermato nessuna delle impostazioni scritte.</translation>
    </message>
    <message>
        <source>The logger acknowledged: %1.</source>
        <translation>Il logger ha confermato: %1.</translation>
    </message>
    <message>
        <source>The write was stopped after that.</source>
        <translation>Dopo di ciò la scrittura è stata fermata.</translation>
    </message>
    <message>
        <source>%1 (command &quot;%2&quot;)</source>
        <translation>%1 (comando «%2»)</translation>
    </message>
    <message>
        <source>It stopped at %1: the logger answered &quot;%2&quot;.</source>
        <translation>Si è fermata al passo %1: il logger ha risposto «%2».</translation>
    </message>
    <message>
        <source>It stopped at %1: no answer.</source>
        <translation>Si è fermata al passo %1: nessuna risposta.</translation>
    </message>
    <message>
        <source>It stopped at %1: the logger was disconnected.</source>
        <translation>Si è fermata al passo %1: il logger è stato scollegato.</translation>
    </message>
    <message>
        <source>It stopped at %1: its value cannot be sent.</source>
        <translation>Si è fermata al passo %1: il suo valore non può essere inviato.</translation>
    </message>
    <message>
        <source>It stopped at %1.</source>
        <translation>Si è fermata al passo %1.</translation>
    </message>
    <message>
        <source>Write begun</source>
        <translation>Scrittura iniziata</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>Quickstart Guide</source>
        <translation>Guida rapida</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>The records cannot be listed: %1</source>
        <translation>Impossibile elencare i record: %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ORA</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>N. DI SERIE</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>AZIONE</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>ESITO</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>POSTAZIONE</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>UTENTE</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>MESSAGGIO</translation>
    </message>
    <message>
        <source>No records.</source>
        <translation>Nessun record.</translation>
    </message>
    <message>
        <source>A certificate needs the graphics library&apos;s application object.</source>
        <translation>Un certificato richiede l’oggetto applicazione della libreria grafica.</translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>Impossibile leggere i record: %1</translation>
    </message>
    <message>
        <source>There is no record %1; &quot;history&quot; lists them.</source>
        <translation>Non esiste il record %1; «history» li elenca.</translation>
    </message>
    <message>
        <source>The certificate cannot be written: %1</source>
        <translation>Impossibile scrivere il certificato: %1</translation>
    </message>
    <message>
        <source>The certificate of record %1 (%2) is in %3.</source>
        <translation>Il certificato del record %1 (%2) si trova in %3.</translation>
    </message>
    <message>
        <source>The configuration of record %1 (%2) was not verified; its record is in %3.</source>
        <translation>La configurazione del record %1 (%2) non è stata verificata; il suo registro è in %3.</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Configuration History</source>
        <translation>Cronologia delle configurazioni</translation>
    </message>
    <message>
        <source>&amp;Serial:</source>
        <translation>&amp;Numero di serie:</translation>
    </message>
    <message>
        <source>All loggers</source>
        <translation>Tutti i logger</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Dal:</translation>
    </message>
    <message>
        <source>T&amp;o:</source>
        <translation>&amp;Al:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ggiorna</translation>
    </message>
    <message>
        <source>Checks that no record was changed, removed or inserted since it was written</source>
        <translation>Verifica che nessun record sia stato modificato, rimosso o inserito dopo essere stato scritto</translation>
    </message>
    <message>
        <source>&amp;Check the records</source>
        <translation>&amp;Verifica i record</translation>
    </message>
    <message>
        <source>Saves the records the filter selects as comma-separated values</source>
        <translation>Salva i record selezionati dal filtro come valori separati da virgole</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Esporta CSV...</translation>
    </message>
    <message>
        <source>Saves a PDF certificate of the selected record</source>
        <translation>Salva un certificato PDF del record selezionato</translation>
    </message>
    <message>
        <source>Cer&amp;tificate...</source>
        <translation>Cer&amp;tificato...</translation>
    </message>
    <message>
        <source>All dates</source>
        <translation>Tutte le date</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>The last 7 days</source>
        <translation>Gli ultimi 7 giorni</translation>
    </message>
    <message>
        <source>The last 30 days</source>
        <translation>Gli ultimi 30 giorni</translation>
    </message>
    <message>
        <source>Between two dates</source>
        <translation>Tra due date</translation>
    </message>
    <message>
        <source>The record could not be read: %1</source>
        <translation>Impossibile leggere il record: %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>non esiste più.</translation>
    </message>
    <message>
        <source>Record %1, number %2 of station %3</source>
        <translation>Record %1, numero %2 della postazione %3</translation>
    </message>
    <message>
        <source>Time: %1 (%2)</source>
        <translation>Ora: %1 (%2)</translation>
    </message>
    <message>
        <source>Time source: %1</source>
        <translation>Fonte dell&apos;ora: %1</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>Utente: %1</translation>
    </message>
    <message>
        <source>Tool version: %1</source>
        <translation>Versione del programma: %1</translation>
    </message>
    <message>
        <source>Logger: %1, firmware %2, %3, state: %4</source>
        <translation>Logger: %1, firmware %2, %3, stato: %4</translation>
    </message>
    <message>
        <source>Action: %1, outcome: %2</source>
        <translation>Azione: %1, esito: %2</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Messaggio: %1</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Password: %1</translation>
    </message>
    <message>
        <source>Read-back: %1</source>
        <translation>Rilettura: %1</translation>
    </message>
    <message>
        <source>Hash: %1</source>
        <translation>Hash: %1</translation>
    </message>
    <message>
        <source>not given yet (waiting for the server)</source>
        <translation>non ancora assegnato (in attesa del server)</translation>
    </message>
    <message>
        <source>Previous record&apos;s hash: %1</source>
        <translation>Hash del record precedente: %1</translation>
    </message>
    <message>
        <source>The configuration records cannot be shown: %1</source>
        <translation>Impossibile mostrare i record di configurazione: %1</translation>
    </message>
    <message>
        <source>The records could not be read: %1</source>
        <translation>Impossibile leggere i record: %1</translation>
    </message>
    <message>
        <source>There are no configuration records yet.</source>
        <translation>Non ci sono ancora record di configurazione.</translation>
    </message>
    <message>
        <source>No record matches the filter.</source>
        <translation>Nessun record corrisponde al filtro.</translation>
    </message>
    <message>
        <source>The newest %1 records are listed; older ones follow as you scroll down.</source>
        <translation>Sono elencati i %1 record più recenti; quelli più vecchi seguono scorrendo verso il basso.</translation>
    </message>
    <message>
        <source>1 record.</source>
        <translation>1 record.</translation>
    </message>
    <message>
        <source>%1 records.</source>
        <translation>%1 record.</translation>
    </message>
    <message>
        <source>There are no records to check yet.</source>
        <translation>Non ci sono ancora record da verificare.</translation>
    </message>
    <message>
        <source>No record was changed, removed or inserted since it was written.</source>
        <translation>Nessun record è stato modificato, rimosso o inserito dopo essere stato scritto.</translation>
    </message>
    <message>
        <source>The check found records that are not as they were written:</source>
        <translation>La verifica ha trovato record che non sono più come sono stati scritti:</translation>
    </message>
    <message>
        <source>Export the configuration history</source>
        <translation>Esporta la cronologia delle configurazioni</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esportazione</translation>
    </message>
    <message>
        <source>1 record was exported to %1.</source>
        <translation>1 record è stato esportato in %1.</translation>
    </message>
    <message>
        <source>%1 records were exported to %2.</source>
        <translation>%1 record sono stati esportati in %2.</translation>
    </message>
    <message>
        <source>Save the configuration certificate</source>
        <translation>Salva il certificato di configurazione</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Certificato</translation>
    </message>
    <message>
        <source>The certificate of record %1 was saved to %2.</source>
        <translation>Il certificato del record %1 è stato salvato in %2.</translation>
    </message>
    <message>
        <source>Settings the write changed are shown in bold on a coloured background.</source>
        <translation>Le impostazioni modificate dalla scrittura sono mostrate in grassetto su sfondo colorato.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>The records of the configuration could not be read: %1</source>
        <translation>Impossibile leggere i record della configurazione: %1</translation>
    </message>
    <message>
        <source>Write: %1</source>
        <translation>Scrittura: %1</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Postazione</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Esito</translation>
    </message>
</context>
<context>
    <name>HistoryVerb</name>
    <message>
        <source>Only records from this date (2026-05-01, local midnight) or moment (2026-05-01T08:00:00Z) on.</source>
        <translation>Solo i record da questa data (2026-05-01, mezzanotte locale) o momento (2026-05-01T08:00:00Z) in poi.</translation>
    </message>
    <message>
        <source>date</source>
        <translation>data</translation>
    </message>
    <message>
        <source>Check that no record was changed, removed or inserted, and name the first that was.</source>
        <translation>Controlla che nessun record sia stato modificato, rimosso o inserito, e indica il primo che lo è stato.</translation>
    </message>
    <message>
        <source>the configuration records, and their check (--verify)</source>
        <translation>i record di configurazione e il loro controllo (--verify)</translation>
    </message>
    <message>
        <source>--since takes a date such as 2026-05-01, or a date and time such as 2026-05-01T08:00:00Z.</source>
        <translation>--since accetta una data come 2026-05-01, o data e ora come 2026-05-01T08:00:00Z.</translation>
    </message>
    <message>
        <source>--verify checks every record; it takes neither --serial, --since nor --format csv.</source>
        <translation>--verify controlla tutti i record; non accetta --serial, --since né --format csv.</translation>
    </message>
</context>
<context>
    <name>ListVerb</name>
    <message>
        <source>the loggers attached: port, serial, firmware, kind, state, battery</source>
        <translation>i logger collegati: porta, numero di serie, firmware, tipo, stato, batteria</translation>
    </message>
</context>
<context>
    <name>LoggerJob</name>
    <message>
        <source>Interrupted before connecting: the logger is unchanged.</source>
        <translation>Interrotto prima della connessione: il logger è invariato.</translation>
    </message>
    <message>
        <source>No logger is attached.</source>
        <translation>Nessun logger è collegato.</translation>
    </message>
    <message>
        <source>No logger answers on this port.</source>
        <translation>Nessun logger risponde su questa porta.</translation>
    </message>
    <message>
        <source>No attached logger has this serial number.</source>
        <translation>Nessun logger collegato ha questo numero di serie.</translation>
    </message>
    <message>
        <source>Locked loggers do not tell theirs: %1; name one with --port.</source>
        <translation>I logger bloccati non dicono il proprio: %1; indicarne uno con --port.</translation>
    </message>
    <message>
        <source>The logger&apos;s clock cannot be right (a single-use logger more than 48 hours off the reference): it is refused.</source>
        <translation>L’orologio del logger non può essere giusto (un logger monouso a più di 48 ore dal riferimento): viene rifiutato.</translation>
    </message>
    <message>
        <source>The logger did not answer the password.</source>
        <translation>Il logger non ha risposto alla password.</translation>
    </message>
    <message>
        <source>The logger is locked and refused the password.</source>
        <translation>Il logger è bloccato e ha rifiutato la password.</translation>
    </message>
    <message>
        <source>The logger is locked, and no password was given (--password-file, VELMORA_PASSWORD or the terminal).</source>
        <translation>Il logger è bloccato e non è stata data alcuna password (--password-file, VELMORA_PASSWORD o il terminale).</translation>
    </message>
    <message>
        <source>The logger did not tell whether it is locked.</source>
        <translation>Il logger non ha detto se è bloccato.</translation>
    </message>
    <message>
        <source>The logger is in the FINISHED state: unlocked, it offers its reports and is not configured.</source>
        <translation>Il logger è nello stato FINISHED: sbloccato, offre i suoi rapporti e non viene configurato.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the read.</source>
        <translation>Il logger è stato scollegato durante la lettura.</translation>
    </message>
    <message>
        <source>Interrupted while reading: the logger is unchanged.</source>
        <translation>Interrotto durante la lettura: il logger è invariato.</translation>
    </message>
    <message>
        <source>The read failed: the logger did not answer every query.</source>
        <translation>La lettura non è riuscita: il logger non ha risposto a tutte le richieste.</translation>
    </message>
    <message>
        <source>Read.</source>
        <translation>Letto.</translation>
    </message>
    <message>
        <source>The logger did not answer every query.</source>
        <translation>Il logger non ha risposto a tutte le richieste.</translation>
    </message>
    <message>
        <source>Interrupted before writing: the logger is unchanged.</source>
        <translation>Interrotto prima della scrittura: il logger è invariato.</translation>
    </message>
    <message>
        <source>Nothing was written: the logger is recording or has finished.</source>
        <translation>Non è stato scritto nulla: il logger sta registrando o ha finito.</translation>
    </message>
    <message>
        <source>Nothing was written: the automatic START/STOP dates are outdated or do not fit the logger&apos;s clock.</source>
        <translation>Non è stato scritto nulla: le date automatiche di START/STOP sono scadute o non si accordano con l’orologio del logger.</translation>
    </message>
    <message>
        <source>Not started, because the write did not verify.</source>
        <translation>Non avviato, perché la scrittura non è stata verificata.</translation>
    </message>
    <message>
        <source>Interrupted before comparing.</source>
        <translation>Interrotto prima del confronto.</translation>
    </message>
    <message>
        <source>Interrupted before starting: written and verified, not started.</source>
        <translation>Interrotto prima dell’avvio: scritto e verificato, non avviato.</translation>
    </message>
    <message>
        <source>Interrupted before starting: not started.</source>
        <translation>Interrotto prima dell’avvio: non avviato.</translation>
    </message>
    <message>
        <source>Not started: the question was answered no.</source>
        <translation>Non avviato: alla domanda è stato risposto di no.</translation>
    </message>
    <message>
        <source>If the loggers answer late (a busy computer), try again with --slow, or set disablefast=1 in the settings.</source>
        <translation>Se i logger rispondono in ritardo (un computer occupato), riprovare con --slow, oppure impostare disablefast=1 nelle impostazioni.</translation>
    </message>
    <message>
        <source>It is left half-written: write it again once it is back.</source>
        <translation>È rimasto scritto a metà: scriverlo di nuovo quando torna.</translation>
    </message>
    <message>
        <source>Not started: the last write to this logger did not complete: write it again before starting (or give --force).</source>
        <translation>Non avviato: l’ultima scrittura su questo logger non è stata completata: scriverlo di nuovo prima di avviarlo (oppure indicare --force).</translation>
    </message>
</context>
<context>
    <name>LoggerSession</name>
    <message>
        <source>Written and verified: the logger holds every value written.</source>
        <translation>Scritto e verificato: il logger contiene tutti i valori scritti.</translation>
    </message>
    <message>
        <source>Written (not verified).</source>
        <translation>Scritto (non verificato).</translation>
    </message>
    <message>
        <source>Written, but the logger holds other values: %1.</source>
        <translation>Scritto, ma il logger contiene altri valori: %1.</translation>
    </message>
    <message>
        <source>Written, but reading it back failed: nothing is verified.</source>
        <translation>Scritto, ma la rilettura non è riuscita: nulla è verificato.</translation>
    </message>
    <message>
        <source>Write incomplete: these report texts were not written: %1.</source>
        <translation>Scrittura incompleta: questi testi del rapporto non sono stati scritti: %1.</translation>
    </message>
    <message>
        <source>Write failed: the logger may hold some of the new values.</source>
        <translation>Scrittura non riuscita: il logger potrebbe contenere una parte dei nuovi valori.</translation>
    </message>
    <message>
        <source>Write cancelled: the logger may hold some of the new values.</source>
        <translation>Scrittura annullata: il logger potrebbe contenere una parte dei nuovi valori.</translation>
    </message>
    <message>
        <source>Written, but the logger was disconnected during the verification.</source>
        <translation>Scritto, ma il logger è stato scollegato durante la verifica.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the write.</source>
        <translation>Il logger è stato scollegato durante la scrittura.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Verified: the logger holds every value compared.</source>
        <translation>Verificato: il logger contiene tutti i valori confrontati.</translation>
    </message>
    <message>
        <source>The logger holds other values: %1.</source>
        <translation>Il logger contiene altri valori: %1.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the verification.</source>
        <translation>Il logger è stato scollegato durante la verifica.</translation>
    </message>
    <message>
        <source>Verification failed: the logger did not answer.</source>
        <translation>Verifica non riuscita: il logger non ha risposto.</translation>
    </message>
    <message>
        <source>Recording started.</source>
        <translation>Registrazione avviata.</translation>
    </message>
    <message>
        <source>Not started.</source>
        <translation>Non avviato.</translation>
    </message>
    <message>
        <source>Not started: no logger is connected.</source>
        <translation>Non avviato: nessun logger è collegato.</translation>
    </message>
    <message>
        <source>Not started: the logger is recording or has finished.</source>
        <translation>Non avviato: il logger sta registrando o ha terminato.</translation>
    </message>
    <message>
        <source>Not started, because the write did not succeed.</source>
        <translation>Non avviato, perché la scrittura non è riuscita.</translation>
    </message>
    <message>
        <source>Not started: software START is disabled on this logger.</source>
        <translation>Non avviato: lo START tramite software è disattivato su questo logger.</translation>
    </message>
    <message>
        <source>Not started: the logger did not tell whether this tool may start it.</source>
        <translation>Non avviato: il logger non ha indicato se questo strumento può avviarlo.</translation>
    </message>
    <message>
        <source>The logger refused to start.</source>
        <translation>Il logger ha rifiutato l&apos;avvio.</translation>
    </message>
    <message>
        <source>The logger refused to start: %1</source>
        <translation>Il logger ha rifiutato l&apos;avvio: %1</translation>
    </message>
    <message>
        <source>The logger was disconnected during the start: whether it started is unknown.</source>
        <translation>Il logger è stato scollegato durante l&apos;avvio: non si sa se sia partito.</translation>
    </message>
    <message>
        <source>Written; the next record is its verification.</source>
        <translation>Scritto; il record successivo ne è la verifica.</translation>
    </message>
    <message>
        <source>Written and verified: the logger holds every value that can be read back (not checkable by read-back: %1).</source>
        <translation>Scritto e verificato: il logger contiene ogni valore che si può rileggere (non verificabile rileggendo: %1).</translation>
    </message>
    <message>
        <source>Nothing was written: the reference time lies after 2038-01-19, which the logger&apos;s clock cannot hold.</source>
        <translation>Non è stato scritto nulla: l&apos;ora di riferimento è successiva al 19/01/2038, che l&apos;orologio del logger non può contenere.</translation>
    </message>
    <message>
        <source>Verified: the logger holds every value compared (not checkable by read-back: %1).</source>
        <translation>Verificato: il logger contiene ogni valore confrontato (non verificabile rileggendo: %1).</translation>
    </message>
    <message>
        <source>the temperature range</source>
        <translation>l’intervallo di temperatura</translation>
    </message>
    <message>
        <source>the time zone</source>
        <translation>il fuso orario</translation>
    </message>
    <message>
        <source>the clock</source>
        <translation>l’orologio</translation>
    </message>
    <message>
        <source>the sampling time</source>
        <translation>l’intervallo di campionamento</translation>
    </message>
    <message>
        <source>the start delay</source>
        <translation>il ritardo di avvio</translation>
    </message>
    <message>
        <source>the button lock</source>
        <translation>il blocco del pulsante</translation>
    </message>
    <message>
        <source>the sender</source>
        <translation>il mittente</translation>
    </message>
    <message>
        <source>the recipient</source>
        <translation>il destinatario</translation>
    </message>
    <message>
        <source>the information</source>
        <translation>le informazioni</translation>
    </message>
    <message>
        <source>the barcode</source>
        <translation>il codice a barre</translation>
    </message>
    <message>
        <source>the shipment type</source>
        <translation>il tipo di spedizione</translation>
    </message>
    <message>
        <source>the commit of the texts</source>
        <translation>la conferma dei testi</translation>
    </message>
    <message>
        <source>the policies</source>
        <translation>le regole</translation>
    </message>
    <message>
        <source>the automatic START</source>
        <translation>lo START automatico</translation>
    </message>
    <message>
        <source>the automatic STOP</source>
        <translation>lo STOP automatico</translation>
    </message>
    <message>
        <source>the password</source>
        <translation>la password</translation>
    </message>
    <message>
        <source>%1 (command &quot;%2&quot;)</source>
        <translation>%1 (comando «%2»)</translation>
    </message>
    <message>
        <source>%1: the logger was disconnected</source>
        <translation>%1: il logger è stato scollegato</translation>
    </message>
    <message>
        <source>%1: its value cannot be sent</source>
        <translation>%1: il suo valore non può essere inviato</translation>
    </message>
    <message>
        <source>%1: the logger answered &quot;%2&quot;</source>
        <translation>%1: il logger ha risposto «%2»</translation>
    </message>
    <message>
        <source>%1: no answer</source>
        <translation>%1: nessuna risposta</translation>
    </message>
    <message>
        <source>Write begun: until the write&apos;s own record follows, the logger may hold part of this configuration.</source>
        <translation>Scrittura iniziata: finché non segue il record della scrittura stessa, il logger potrebbe contenere una parte di questa configurazione.</translation>
    </message>
    <message>
        <source>The record could not be stored.</source>
        <translation>Non è stato possibile salvare il record.</translation>
    </message>
    <message>
        <source>It stopped at %1.</source>
        <translation>Si è fermata a questo passo: %1.</translation>
    </message>
    <message>
        <source>Write failed at %1. The logger may hold some of the new values.</source>
        <translation>Scrittura non riuscita a questo passo: %1. Il logger potrebbe contenere una parte dei nuovi valori.</translation>
    </message>
    <message>
        <source>Write cancelled after %1: the logger may hold some of the new values.</source>
        <translation>Scrittura annullata dopo %1: il logger potrebbe contenere una parte dei nuovi valori.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the write, at %1.</source>
        <translation>Il logger è stato scollegato durante la scrittura, a questo passo: %1.</translation>
    </message>
    <message>
        <source>Not started: the last write to this logger did not complete: write it again before starting.</source>
        <translation>Non avviato: l’ultima scrittura su questo logger non è stata completata: scriverlo di nuovo prima di avviarlo.</translation>
    </message>
    <message>
        <source>Not started: the logger was read again to record what it holds, and that read failed.</source>
        <translation>Non avviato: il logger è stato riletto per registrare che cosa contiene, e quella lettura non è riuscita.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Device Information</source>
        <translation>Informazioni dispositivo</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Nome dispositivo: </translation>
    </message>
    <message>
        <source>Firmware Version: </source>
        <translation>Versione firmware: </translation>
    </message>
    <message>
        <source>Hardware Revision:</source>
        <translation>Revisione hardware:</translation>
    </message>
    <message>
        <source>Internal ID: </source>
        <translation>ID interno: </translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Date/time of last reset:</source>
        <translation>Data/ora dell&apos;ultimo reset:</translation>
    </message>
    <message>
        <source>Date/time on device:</source>
        <translation>Data/ora sul dispositivo:</translation>
    </message>
    <message>
        <source>Time Zone on device:</source>
        <translation>Fuso orario sul dispositivo:</translation>
    </message>
    <message>
        <source>Device Setup</source>
        <translation>Configurazione dispositivo</translation>
    </message>
    <message>
        <source>Sampling time</source>
        <translation>Intervallo di campionamento</translation>
    </message>
    <message>
        <source>Custom time (minutes):</source>
        <translation>Personalizzato (minuti):</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Ritardo di avvio</translation>
    </message>
    <message>
        <source>Custom delay (minutes)</source>
        <translation>Personalizzato (minuti)</translation>
    </message>
    <message>
        <source>Report Information (optional)</source>
        <translation>Informazioni per il report (facoltative)</translation>
    </message>
    <message>
        <source>Tracking Information (optional)</source>
        <translation>Informazioni di tracciamento (facoltative)</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuti</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minuti</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuti</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 ore</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 ore</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 ore</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>2°C to 8°C</source>
        <translation>Da 2°C a 8°C</translation>
    </message>
    <message>
        <source>-10°C to -1°C</source>
        <translation>Da -10°C a -1°C</translation>
    </message>
    <message>
        <source>-8°C to -2°C</source>
        <translation>Da -8°C a -2°C</translation>
    </message>
    <message>
        <source>2°C to 25°C</source>
        <translation>Da 2°C a 25°C</translation>
    </message>
    <message>
        <source>15°C to 25°C</source>
        <translation>Da 15°C a 25°C</translation>
    </message>
    <message>
        <source>15°C to 30°C</source>
        <translation>Da 15°C a 30°C</translation>
    </message>
    <message>
        <source>-30°C to -15°C</source>
        <translation>Da -30°C a -15°C</translation>
    </message>
    <message>
        <source>Connect to device (%1)</source>
        <translation>Connetti al dispositivo (%1)</translation>
    </message>
    <message>
        <source>Write data to device (%1)</source>
        <translation>Scrivi i dati sul dispositivo (%1)</translation>
    </message>
    <message>
        <source>Read data from device (%1)</source>
        <translation>Leggi i dati dal dispositivo (%1)</translation>
    </message>
    <message>
        <source>Start device (%1)</source>
        <translation>Avvia il dispositivo (%1)</translation>
    </message>
    <message>
        <source>Load default preset (%1)</source>
        <translation>Carica il preset predefinito (%1)</translation>
    </message>
    <message>
        <source>Advanced security and startup options</source>
        <translation>Opzioni avanzate di sicurezza e di avvio</translation>
    </message>
    <message>
        <source>Copy as text...</source>
        <translation>Copia come testo...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>There are modifications that were not written to the device.
Do you really wish to exit?</source>
        <translation>Alcune modifiche non sono state scritte sul dispositivo.
Uscire davvero?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Maximum temperature must be at least
one degree higher than minimum temperature.</source>
        <translation>La temperatura massima deve superare
la minima di almeno un grado.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Velmora Configuration Tool v%1 is available for download.&lt;p&gt;&lt;/p&gt;Updating your current version (v%2.%3.%4) is recommended.&lt;p&gt;&lt;/p&gt;Click Ok to download it.&lt;/center&gt;</source>
        <translation>Velmora Configuration Tool v%1 è disponibile per il download.&lt;p&gt;&lt;/p&gt;Si consiglia di aggiornare la versione in uso (v%2.%3.%4).&lt;p&gt;&lt;/p&gt;Fai clic su OK per scaricare la nuova versione.&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Aggiornamento obbligatorio</translation>
    </message>
    <message>
        <source>Velmora Configuration Tool v%1 is available for download.&lt;p&gt;&lt;/p&gt;Updating your current version (v%2.%3.%4) is mandatory.&lt;p&gt;&lt;/p&gt;This version contains important changes, so the update &lt;font color=&apos;red&apos;&gt;must&lt;/font&gt; be performed.&lt;p&gt;&lt;/p&gt;Click Ok to download it, or Cancel to quit the application.&lt;/center&gt;</source>
        <translation>Velmora Configuration Tool v%1 è disponibile per il download.&lt;p&gt;&lt;/p&gt;L&apos;aggiornamento della versione in uso (v%2.%3.%4) è obbligatorio.&lt;p&gt;&lt;/p&gt;Questa versione contiene modifiche importanti, quindi l&apos;aggiornamento &lt;font color=&apos;red&apos;&gt;deve&lt;/font&gt; essere eseguito.&lt;p&gt;&lt;/p&gt;Fai clic su OK per scaricarla oppure su Cancel per chiudere l&apos;applicazione.&lt;/center&gt;</translation>
    </message>
    <message>
        <source>About Velmora Configuration Tool</source>
        <translation>Informazioni su Velmora Configuration Tool</translation>
    </message>
    <message>
        <source>&lt;p&gt;No device found!&lt;br&gt;</source>
        <translation>&lt;p&gt;Nessun dispositivo trovato!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Make sure the device is connected and try again.&lt;br&gt;</source>
        <translation>Verifica che il dispositivo sia collegato e riprova.&lt;br&gt;</translation>
    </message>
    <message>
        <source>If your Velmora USB is already connected as a USB Thumb Drive, this software tool will be &lt;b&gt;unable&lt;/b&gt; to connect to it.&lt;/p&gt;</source>
        <translation>Se il Velmora USB è già collegato come chiavetta USB, questo software &lt;b&gt;non potrà&lt;/b&gt; connettersi al dispositivo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connecting to device... </source>
        <translation>Connessione al dispositivo in corso... </translation>
    </message>
    <message>
        <source>&lt;p&gt;Connected to device, but failed to read it correctly.&lt;br&gt;Please retry the Read operation.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Connesso al dispositivo, ma non è stato possibile leggerlo correttamente.&lt;br&gt;Ripeti l&apos;operazione di lettura.&lt;br&gt;Se il problema persiste, seleziona &lt;b&gt;Disattiva lettura/scrittura veloce&lt;/b&gt; nelle &lt;b&gt;Impostazioni&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connected to device on %1</source>
        <translation>Connesso al dispositivo su %1</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Disconnessione</translation>
    </message>
    <message>
        <source>There are modifications that were not written to the device.
Do you really wish to disconnect?</source>
        <translation>Alcune modifiche non sono state scritte sul dispositivo.
Disconnettere davvero il dispositivo?</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>Disconnesso da %1</translation>
    </message>
    <message>
        <source>Disconnect from device (%1)</source>
        <translation>Disconnetti dal dispositivo (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Read procedure failed.&lt;br&gt;Please retry the Read operation.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La procedura di lettura non è riuscita.&lt;br&gt;Ripeti l&apos;operazione di lettura.&lt;br&gt;Se il problema persiste, seleziona &lt;b&gt;Disattiva lettura/scrittura veloce&lt;/b&gt; nelle &lt;b&gt;Impostazioni&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Read from device</source>
        <translation>Lettura dal dispositivo</translation>
    </message>
    <message>
        <source>Reading from the device now will erase your changes.
Do you wish to proceed?</source>
        <translation>Se leggi ora i dati dal dispositivo, le modifiche andranno perse.
Vuoi continuare?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avvertenza</translation>
    </message>
    <message>
        <source>Read failed. Please retry.</source>
        <translation>Lettura non riuscita. Riprova.</translation>
    </message>
    <message>
        <source>Reading from device on %1</source>
        <translation>Lettura in corso dal dispositivo su %1</translation>
    </message>
    <message>
        <source>Reading from device</source>
        <translation>Lettura dal dispositivo in corso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Read successful</source>
        <translation>Lettura completata</translation>
    </message>
    <message>
        <source>Invalid device detected.</source>
        <translation>Rilevato un dispositivo non valido.</translation>
    </message>
    <message>
        <source>This device is in an invalid state.
No connection can be established. Aborting.</source>
        <translation>Il dispositivo si trova in uno stato non valido.
Impossibile stabilire una connessione. Operazione interrotta.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Please replace the battery immediately.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Sostituisci subito la batteria.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Please refrain from using this device.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Non utilizzare questo dispositivo.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-weight:600; color:#ff0000;&quot;&gt;The device&apos;s battery is LOW.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-weight:600; color:#ff0000;&quot;&gt;La batteria del dispositivo è SCARICA.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Starting logger</source>
        <translation>Avvio del logger</translation>
    </message>
    <message>
        <source>There are modifications that were not written to the device.
Do you really wish to start the device?</source>
        <translation>Alcune modifiche non sono state scritte sul dispositivo.
Avviare davvero il dispositivo?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Do you wish to start the device?
This operation cannot be undone.</source>
        <translation>Vuoi avviare il dispositivo?
Questa operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Failed to start the device</source>
        <translation>Impossibile avviare il dispositivo</translation>
    </message>
    <message>
        <source>Software START is disabled</source>
        <translation>START tramite software disattivato</translation>
    </message>
    <message>
        <source>Software START is disabled on this logger.</source>
        <translation>Lo START tramite software è disattivato su questo logger.</translation>
    </message>
    <message>
        <source>Unable to read the START settings of the device, so it was not started.
Please retry the Start operation.</source>
        <translation>Impossibile leggere le impostazioni di START del dispositivo, quindi non è stato avviato.
Ripeti l&apos;operazione di avvio.</translation>
    </message>
    <message>
        <source>Writing to device...</source>
        <translation>Scrittura sul dispositivo in corso...</translation>
    </message>
    <message>
        <source>Writing to device</source>
        <translation>Scrittura sul dispositivo in corso</translation>
    </message>
    <message>
        <source>Write procedure canceled by user.
Parameters on device may be in an undefined state.
Executing the procedure again is recommended.</source>
        <translation>Procedura di scrittura annullata dall&apos;utente.
I parametri del dispositivo potrebbero trovarsi in uno stato indefinito.
Si consiglia di ripetere la procedura.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Write procedure failed.&lt;br&gt;Parameters on device may be in an undefined state.
Executing the procedure again is recommended.
If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La procedura di scrittura non è riuscita.&lt;br&gt;I parametri del dispositivo potrebbero trovarsi in uno stato indefinito.
Si consiglia di ripetere la procedura.
Se il problema persiste, seleziona &lt;b&gt;Disattiva lettura/scrittura veloce&lt;/b&gt; nelle &lt;b&gt;Impostazioni&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Write successful</source>
        <translation>Scrittura completata</translation>
    </message>
    <message>
        <source>Write failed. Please retry</source>
        <translation>Scrittura non riuscita. Riprova</translation>
    </message>
    <message>
        <source>Check your START/STOP dates</source>
        <translation>Controlla le date di START/STOP</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your current settings for the automatic START and/or STOP dates are invalid (probably outdated). Please check the &lt;b&gt;Advanced Options&lt;/b&gt; panel before continuing with the &lt;b&gt;Write&lt;/b&gt; operation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le date di START e/o STOP automatici attualmente impostate non sono valide (probabilmente sono già trascorse). Controlla il pannello &lt;b&gt;Opzioni avanzate&lt;/b&gt; prima di procedere con l&apos;operazione di &lt;b&gt;scrittura&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save to preset</source>
        <translation>Salva in un preset</translation>
    </message>
    <message>
        <source>Succesfully saved </source>
        <translation>Salvato correttamente: </translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Carica preset</translation>
    </message>
    <message>
        <source>Unable to read from selected file. File is corrupted.</source>
        <translation>Impossibile leggere il file selezionato. Il file è danneggiato.</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>Caricato %1</translation>
    </message>
    <message>
        <source>Loaded preset sets a Time Zone (%1) but Time Configuration is currently disabled.
Time Zone will be ignored.</source>
        <translation>Il preset caricato imposta un fuso orario (%1), ma la configurazione dell&apos;ora è attualmente disattivata.
Il fuso orario verrà ignorato.</translation>
    </message>
    <message>
        <source>Loaded preset sets a Time Zone (%1) but Time Server(s) cannot be reached for synchronization.
Time Zone will be ignored.</source>
        <translation>Il preset caricato imposta un fuso orario (%1), ma i server dell&apos;ora non sono raggiungibili per la sincronizzazione.
Il fuso orario verrà ignorato.</translation>
    </message>
    <message>
        <source>Fetching time and date from server pool...</source>
        <translation>Recupero di data e ora dal pool di server...</translation>
    </message>
    <message>
        <source>Fetching time and date from %1...</source>
        <translation>Recupero di data e ora da %1...</translation>
    </message>
    <message>
        <source>server pool</source>
        <translation>pool di server</translation>
    </message>
    <message>
        <source>Successfully fetched time and date from %1.</source>
        <translation>Data e ora recuperate correttamente da %1.</translation>
    </message>
    <message>
        <source>Unable to fetch date and time from %1. Check your connections or try another server.</source>
        <translation>Impossibile recuperare data e ora da %1. Controlla le connessioni o prova un altro server.</translation>
    </message>
    <message>
        <source>Changing Time Zone setting</source>
        <translation>Modifica del fuso orario</translation>
    </message>
    <message>
        <source>&lt;p&gt;There are automatic START/STOP dates that were configured using a different Time Zone setting. Please review these settings in the &lt;b&gt;Advanced Options&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ci sono date di START/STOP automatici configurate con un fuso orario diverso. Controlla queste impostazioni nel menu &lt;b&gt;Opzioni avanzate&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Updating time and date settings.</source>
        <translation>Aggiornamento delle impostazioni di data e ora.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. The file does not exist.</source>
        <translation>Impossibile leggere il file selezionato. Il file non esiste.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. You are not allowed to read it.</source>
        <translation>Impossibile leggere il file selezionato. Non si dispone dei permessi per leggerlo.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. Its name leads to a loop of symbolic links.</source>
        <translation>Impossibile leggere il file selezionato. Il suo nome porta a un ciclo di collegamenti simbolici.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It is a folder, not a file.</source>
        <translation>Impossibile leggere il file selezionato. È una cartella, non un file.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It is not a file but a device, a pipe or a socket.</source>
        <translation>Impossibile leggere il file selezionato. Non è un file ma un dispositivo, una pipe o un socket.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It is too large to be a preset.</source>
        <translation>Impossibile leggere il file selezionato. È troppo grande per essere un preset.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It holds a line too long for a preset.</source>
        <translation>Impossibile leggere il file selezionato. Contiene una riga troppo lunga per un preset.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. Its content unpacks to more than a preset can hold: the file is damaged or forged.</source>
        <translation>Impossibile leggere il file selezionato. Il suo contenuto si decomprime in più di quanto un preset possa contenere: il file è danneggiato o contraffatto.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It cannot be opened.</source>
        <translation>Impossibile leggere il file selezionato. Non è possibile aprirlo.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Other policy bits: %1 → %2</source>
        <translation>Altri bit dei criteri: %1 → %2</translation>
    </message>
    <message>
        <source>the password</source>
        <translation>la password</translation>
    </message>
    <message>
        <source>Security settings in preset</source>
        <translation>Impostazioni di sicurezza nel preset</translation>
    </message>
    <message>
        <source>Loading this preset changes the logger&apos;s security settings:</source>
        <translation>Il caricamento di questo preset cambia le impostazioni di sicurezza del logger:</translation>
    </message>
    <message>
        <source>They reach the logger only when you click Write. Load the preset?</source>
        <translation>Arrivano al logger solo quando si fa clic su Scrivi. Caricare il preset?</translation>
    </message>
    <message>
        <source>Preset of the old format</source>
        <translation>Preset nel vecchio formato</translation>
    </message>
    <message>
        <source>This preset is of the old format (1.0), which carries no integrity check: a damaged or changed value cannot be noticed. Check the loaded values before you write them to a logger.</source>
        <translation>Questo preset è nel vecchio formato (1.0), che non prevede alcun controllo di integrità: un valore danneggiato o modificato non può essere rilevato. Controllare i valori caricati prima di scriverli su un logger.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Download site: &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sito di download: &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Logger disconnected</source>
        <translation>Logger scollegato</translation>
    </message>
    <message>
        <source>The logger was unplugged. Plug it in again to read it.</source>
        <translation>Il logger è stato scollegato. Ricollegalo per leggerlo.</translation>
    </message>
    <message>
        <source>The logger was unplugged. Your edits are kept: plug it in again to carry on with it.</source>
        <translation>Il logger è stato scollegato. Le modifiche vengono mantenute: ricollegalo per continuare a lavorarci.</translation>
    </message>
    <message>
        <source>Logger attached again</source>
        <translation>Logger ricollegato</translation>
    </message>
    <message>
        <source>The logger %1 is attached again.
Do you wish to reconnect to it and keep your edits?</source>
        <translation>Il logger %1 è di nuovo collegato.
Vuoi riconnetterti e mantenere le modifiche?</translation>
    </message>
    <message>
        <source>Another logger attached</source>
        <translation>Collegato un altro logger</translation>
    </message>
    <message>
        <source>Another logger (%1) is attached.
Reading it replaces your edits, which were not written to the logger %2.
Do you wish to read it?</source>
        <translation>È collegato un altro logger (%1).
Leggendolo, le modifiche non ancora scritte sul logger %2 verranno sostituite.
Vuoi leggerlo?</translation>
    </message>
    <message>
        <source>Reconnecting to the logger failed.
Your edits are kept: press Connect to try again.</source>
        <translation>Impossibile riconnettersi al logger.
Le modifiche vengono mantenute: premi Connetti per riprovare.</translation>
    </message>
    <message>
        <source>Reconnected to device on %1</source>
        <translation>Riconnesso al dispositivo su %1</translation>
    </message>
    <message>
        <source>Values not shown exactly</source>
        <translation>Valori non mostrati esattamente</translation>
    </message>
    <message>
        <source>&lt;p&gt;The device holds values that the panels cannot show exactly or could not read:&lt;/p&gt;%1&lt;p&gt;They are marked in the panel. A Write replaces them with the values shown.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il dispositivo contiene valori che i pannelli non possono mostrare esattamente o che non è stato possibile leggere:&lt;/p&gt;%1&lt;p&gt;Sono evidenziati nel pannello. Una scrittura li sostituisce con i valori mostrati.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The logger was disconnected during the read.
Plug it in again to read it.</source>
        <translation>Il logger è stato scollegato durante la lettura.
Ricollegalo per leggerlo.</translation>
    </message>
    <message>
        <source>Read failed. The connection was closed.</source>
        <translation>Lettura non riuscita. La connessione è stata chiusa.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Read procedure failed: the device did not tell whether it is password protected, so nothing was read.&lt;br&gt;The connection was closed. Please connect again.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La procedura di lettura non è riuscita: il dispositivo non ha indicato se è protetto da password, quindi non è stato letto nulla.&lt;br&gt;La connessione è stata chiusa. Connettiti di nuovo.&lt;br&gt;Se il problema persiste, seleziona &lt;b&gt;Disattiva lettura/scrittura veloce&lt;/b&gt; nelle &lt;b&gt;Impostazioni&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>In registrazione</translation>
    </message>
    <message>
        <source>This logger is recording. Its settings are shown read-only: it can be neither configured nor started.</source>
        <translation>Questo logger sta registrando. Le sue impostazioni sono mostrate in sola lettura: non può essere né configurato né avviato.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>This logger has finished recording. Its settings are shown read-only.</source>
        <translation>Questo logger ha terminato la registrazione. Le sue impostazioni sono mostrate in sola lettura.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Sconosciuto (%1)</translation>
    </message>
    <message>
        <source>Minimum temperature</source>
        <translation>Temperatura minima</translation>
    </message>
    <message>
        <source>Maximum temperature</source>
        <translation>Temperatura massima</translation>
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
        <translation>%1: la risposta del dispositivo «%2» non è un numero; mostrato come %3</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message>
        <source>%1: the device holds %2; shown as %3</source>
        <translation>%1: il dispositivo contiene %2; mostrato come %3</translation>
    </message>
    <message>
        <source>Started now, the device records with the settings it holds, not with your modifications. &quot;Write and Start&quot; writes them first and starts only if they were all written.</source>
        <translation>Se avviato ora, il dispositivo registra con le impostazioni che contiene, non con le tue modifiche. «Scrivi e avvia» le scrive prima e avvia solo se sono state scritte tutte.</translation>
    </message>
    <message>
        <source>Write and Start</source>
        <translation>Scrivi e avvia</translation>
    </message>
    <message>
        <source>The device was not started, because the write did not complete.</source>
        <translation>Il dispositivo non è stato avviato perché la scrittura non è stata completata.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Recording started on %1 at %2</source>
        <translation>Registrazione avviata su %1 alle %2</translation>
    </message>
    <message>
        <source>Logger started</source>
        <translation>Logger avviato</translation>
    </message>
    <message>
        <source>Start failed</source>
        <translation>Avvio non riuscito</translation>
    </message>
    <message>
        <source>The logger answered: %1</source>
        <translation>Il logger ha risposto: %1</translation>
    </message>
    <message>
        <source>Start failed: %1</source>
        <translation>Avvio non riuscito: %1</translation>
    </message>
    <message>
        <source>Start failed: software START is disabled</source>
        <translation>Avvio non riuscito: lo START tramite software è disattivato</translation>
    </message>
    <message>
        <source>The logger was disconnected during the start.
Whether it started is unknown: plug it in again to see its state.</source>
        <translation>Il logger è stato scollegato durante l&apos;avvio.
Non si sa se si è avviato: ricollegalo per vederne lo stato.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the write.
Your settings are kept: write them again once it is reconnected.</source>
        <translation>Il logger è stato scollegato durante la scrittura.
Le impostazioni vengono mantenute: scrivile di nuovo quando sarà ricollegato.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Write incomplete: these report texts were not written to the device: %1.&lt;br&gt;Everything else was written. Please retry the Write operation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Scrittura incompleta: questi testi del report non sono stati scritti sul dispositivo: %1.&lt;br&gt;Tutto il resto è stato scritto. Ripeti l&apos;operazione di scrittura.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Write incomplete</source>
        <translation>Scrittura incompleta</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Mittente</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Shipment type</source>
        <translation>Tipo di spedizione</translation>
    </message>
    <message>
        <source>Write to device</source>
        <translation>Scrittura sul dispositivo</translation>
    </message>
    <message>
        <source>&lt;p&gt;The device holds values that the panels cannot show exactly or could not read:&lt;/p&gt;%1&lt;p&gt;Writing replaces them with the values shown. Do you wish to write?&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il dispositivo contiene valori che i pannelli non possono mostrare esattamente o che non è stato possibile leggere:&lt;/p&gt;%1&lt;p&gt;La scrittura li sostituisce con i valori mostrati. Vuoi scrivere?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sa&amp;mpling time</source>
        <translation>&amp;Intervallo di campionamento</translation>
    </message>
    <message>
        <source>Start de&amp;lay</source>
        <translation>&amp;Ritardo di avvio</translation>
    </message>
    <message>
        <source>&amp;Operating temperature range</source>
        <translation>Intervallo di temperat&amp;ura operativo</translation>
    </message>
    <message>
        <source>Mi&amp;nimum (°C):</source>
        <translation>Mi&amp;nima (°C):</translation>
    </message>
    <message>
        <source>Ma&amp;ximum (°C):</source>
        <translation>&amp;Massima (°C):</translation>
    </message>
    <message>
        <source>Disable changes via &amp;button</source>
        <translation>Disattiva &amp;le modifiche tramite il pulsante</translation>
    </message>
    <message>
        <source>&amp;Advanced Options</source>
        <translation>&amp;Opzioni avanzate</translation>
    </message>
    <message>
        <source>S&amp;ender:</source>
        <translation>Mitt&amp;ente:</translation>
    </message>
    <message>
        <source>Reci&amp;pient:</source>
        <translation>&amp;Destinatario:</translation>
    </message>
    <message>
        <source>&amp;Information:</source>
        <translation>Informa&amp;zioni:</translation>
    </message>
    <message>
        <source>Barcode on lo&amp;gger:</source>
        <translation>Codice a &amp;barre sul logger:</translation>
    </message>
    <message>
        <source>Shipment t&amp;ype:</source>
        <translation>&amp;Tipo di spedizione:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connetti</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>Le&amp;ggi</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Scrivi</translation>
    </message>
    <message>
        <source>&amp;Defaut preset    </source>
        <translation>&amp;Preset predefinito    </translation>
    </message>
    <message>
        <source>&amp;Start  </source>
        <translation>A&amp;vvia  </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Save all to preset</source>
        <translation>&amp;Salva tutto in un preset</translation>
    </message>
    <message>
        <source>&amp;Load from preset</source>
        <translation>&amp;Carica da un preset</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>Guida &amp;online</translation>
    </message>
    <message>
        <source>&amp;Quickstart guide</source>
        <translation>&amp;Guida rapida</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni sul programma</translation>
    </message>
    <message>
        <source>Change the time zone of the device</source>
        <translation>Cambia il fuso orario del dispositivo</translation>
    </message>
    <message>
        <source>Time Zone Editor</source>
        <translation>Editor del fuso orario</translation>
    </message>
    <message>
        <source>Dis&amp;connect</source>
        <translation>Dis&amp;connetti</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>Cr&amp;onologia...</translation>
    </message>
    <message>
        <source>The security policies ask for a password, but no password is set.
Do you wish to write without a password?</source>
        <translation>Le regole di sicurezza richiedono una password, ma non è impostata alcuna password.
Scrivere senza password?</translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation>Sblocca il dispositivo</translation>
    </message>
    <message>
        <source>Failed while trying to unlock device.</source>
        <translation>Errore durante il tentativo di sblocco del dispositivo.</translation>
    </message>
    <message>
        <source>Verifying the settings on the device</source>
        <translation>Verifica delle impostazioni sul dispositivo</translation>
    </message>
    <message>
        <source>Write successful and verified</source>
        <translation>Scrittura completata e verificata</translation>
    </message>
    <message>
        <source>Write not verified: the device holds other values</source>
        <translation>Scrittura non verificata: il dispositivo contiene altri valori</translation>
    </message>
    <message>
        <source>%1: written &quot;%2&quot;, found &quot;%3&quot;</source>
        <translation>%1: scritto «%2», trovato «%3»</translation>
    </message>
    <message>
        <source>Write not verified</source>
        <translation>Scrittura non verificata</translation>
    </message>
    <message>
        <source>The settings were written, but reading them back shows other values on the device:</source>
        <translation>Le impostazioni sono state scritte, ma rileggendole il dispositivo mostra altri valori:</translation>
    </message>
    <message>
        <source>Please retry the Write operation.</source>
        <translation>Ripeti l&apos;operazione di scrittura.</translation>
    </message>
    <message>
        <source>Write not verified: reading back failed</source>
        <translation>Scrittura non verificata: rilettura non riuscita</translation>
    </message>
    <message>
        <source>The settings were written, but reading them back failed, so they are not verified.
Please retry the Write operation.</source>
        <translation>Le impostazioni sono state scritte, ma la rilettura non è riuscita, quindi non sono verificate.
Ripeti l&apos;operazione di scrittura.</translation>
    </message>
    <message>
        <source>The configuration records cannot be opened, so this was not recorded: %1</source>
        <translation>Il registro delle configurazioni non può essere aperto, quindi questa operazione non è stata registrata: %1</translation>
    </message>
    <message>
        <source>The configuration record could not be stored yet: %1
It is kept and stored as soon as possible; it is lost if the program ends before.</source>
        <translation>Non è ancora stato possibile salvare il record di configurazione: %1
Viene conservato e salvato appena possibile; andrà perso se il programma termina prima.</translation>
    </message>
    <message>
        <source>The configuration record could not be kept: %1</source>
        <translation>Non è stato possibile conservare il record di configurazione: %1</translation>
    </message>
    <message>
        <source>Records waiting for the records server: %1</source>
        <translation>Record in attesa del server dei record: %1</translation>
    </message>
    <message>
        <source>Configuration records</source>
        <translation>Record di configurazione</translation>
    </message>
    <message>
        <source>Save &amp;certificate...</source>
        <translation>Salva &amp;certificato...</translation>
    </message>
    <message>
        <source>Write refused: the reference time is beyond the logger&apos;s clock</source>
        <translation>Scrittura rifiutata: l&apos;ora di riferimento va oltre l&apos;orologio del logger</translation>
    </message>
    <message>
        <source>Write successful and verified; not checkable by read-back: %1</source>
        <translation>Scrittura completata e verificata; non verificabile rileggendo: %1</translation>
    </message>
    <message>
        <source>Unable to fetch date and time from %1. %2.</source>
        <translation>Impossibile recuperare data e ora da %1. %2.</translation>
    </message>
    <message>
        <source>Locked logger attached</source>
        <translation>Logger bloccato collegato</translation>
    </message>
    <message>
        <source>A locked logger was attached: unlock it to see whether it is the one you were editing.
Do you wish to unlock it?</source>
        <translation>È stato collegato un logger bloccato: sbloccalo per vedere se è quello che stavi modificando.
Vuoi sbloccarlo?</translation>
    </message>
    <message>
        <source>The record that this write began was not stored first: had the program ended during the write, nothing would show that the logger may be half-written.</source>
        <translation>Il record dell’inizio di questa scrittura non è stato salvato prima: se il programma fosse terminato durante la scrittura, nulla mostrerebbe che il logger potrebbe essere scritto a metà.</translation>
    </message>
    <message>
        <source>The last write to this logger did not complete: write it again before starting.</source>
        <translation>L’ultima scrittura su questo logger non è stata completata: scrivilo di nuovo prima di avviarlo.</translation>
    </message>
    <message>
        <source>Do you wish to start it all the same?</source>
        <translation>Vuoi avviarlo comunque?</translation>
    </message>
    <message>
        <source>&lt;p&gt;The device was read again before the start, to record what it holds, and the read failed, so it was not started.&lt;br&gt;Please retry the Start operation.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il dispositivo è stato riletto prima dell’avvio, per registrare che cosa contiene, e la lettura non è riuscita, quindi non è stato avviato.&lt;br&gt;Ripeti l’operazione di avvio.&lt;br&gt;Se il problema persiste, seleziona &lt;b&gt;Disattiva lettura/scrittura veloce&lt;/b&gt; nelle &lt;b&gt;Impostazioni&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Not started: the last write did not complete</source>
        <translation>Non avviato: l’ultima scrittura non è stata completata</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Password protected device</source>
        <translation>Dispositivo protetto da password</translation>
    </message>
    <message>
        <source>This device is password protected. Please unlock it to continue:</source>
        <translation>Questo dispositivo è protetto da password. Sbloccalo per continuare:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Altro...</translation>
    </message>
    <message>
        <source>Logger Information</source>
        <translation>Informazioni sul logger</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>Mittente:</translation>
    </message>
    <message>
        <source>Recipient:</source>
        <translation>Destinatario:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informazioni:</translation>
    </message>
    <message>
        <source>Less...</source>
        <translation>Meno...</translation>
    </message>
    <message>
        <source>The device is in the IDLE state.
After unlocking, it will be configurable with this tool.</source>
        <translation>Il dispositivo è nello stato IDLE.
Dopo lo sblocco potrà essere configurato con questo strumento.</translation>
    </message>
    <message>
        <source>The device is in the FINISHED state.
After unlocking, the measurement reports will become available.</source>
        <translation>Il dispositivo è nello stato FINISHED.
Dopo lo sblocco, i report delle misurazioni saranno disponibili.</translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation>Sblocca il dispositivo</translation>
    </message>
    <message>
        <source>Failed while trying to unlock device.</source>
        <translation>Errore durante il tentativo di sblocco del dispositivo.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Password errata.</translation>
    </message>
</context>
<context>
    <name>PasswordSource</name>
    <message>
        <source>The password file %1 cannot be read: %2.</source>
        <translation>Impossibile leggere il file della password %1: %2.</translation>
    </message>
    <message>
        <source>The password file %1 is no regular file.</source>
        <translation>Il file della password %1 non è un file normale.</translation>
    </message>
    <message>
        <source>The password file %1 may be read or changed by every user of this computer; make it yours alone (chmod 600).</source>
        <translation>Il file della password %1 può essere letto o modificato da ogni utente di questo computer; renderlo solo suo (chmod 600).</translation>
    </message>
    <message>
        <source>The password file %1 is too large for a password.</source>
        <translation>Il file della password %1 è troppo grande per una password.</translation>
    </message>
    <message>
        <source>The password file %1 may be read by its group.</source>
        <translation>Il file della password %1 può essere letto dal suo gruppo.</translation>
    </message>
</context>
<context>
    <name>PresetInput</name>
    <message>
        <source>The preset %1 cannot be used: %2.</source>
        <translation>Impossibile usare la preimpostazione %1: %2.</translation>
    </message>
    <message>
        <source>The preset %1 has the old format 1.0, which has no checksum: damage to it cannot be noticed.</source>
        <translation>La preimpostazione %1 ha il vecchio formato 1.0, senza somma di controllo: un danno non può essere notato.</translation>
    </message>
    <message>
        <source>--set does not take the password, which every user could read on the command line; put it into the preset.</source>
        <translation>--set non accetta la password, che ogni utente potrebbe leggere sulla riga di comando; metterla nella preimpostazione.</translation>
    </message>
    <message>
        <source>--set takes KEY=VALUE, not &quot;%1&quot;.</source>
        <translation>--set accetta CHIAVE=VALORE, non «%1».</translation>
    </message>
    <message>
        <source>--set: &quot;%1&quot; is no preset key. The keys are: %2.</source>
        <translation>--set: «%1» non è una chiave di preimpostazione. Le chiavi sono: %2.</translation>
    </message>
    <message>
        <source>--set %1=%2: %1 takes %3.</source>
        <translation>--set %1=%2: %1 accetta %3.</translation>
    </message>
    <message>
        <source>degrees Celsius, such as 2, -30 or 8.5</source>
        <translation>gradi Celsius, come 2, -30 o 8.5</translation>
    </message>
    <message>
        <source>seconds in whole minutes from 60 to 57600, such as 900</source>
        <translation>secondi in minuti interi da 60 a 57600, come 900</translation>
    </message>
    <message>
        <source>Air, Land, Sea, or nothing for no shipment type</source>
        <translation>Air, Land, Sea, o niente per nessun tipo di spedizione</translation>
    </message>
    <message>
        <source>1 (on) or 0 (off)</source>
        <translation>1 (attivo) o 0 (disattivo)</translation>
    </message>
    <message>
        <source>the policies word, a number from 0 to 65535</source>
        <translation>la parola delle regole, un numero da 0 a 65535</translation>
    </message>
    <message>
        <source>a date as hh:mm:ss dd/MM/yyyy on the logger&apos;s clock, such as 08:00:00 24/12/2026</source>
        <translation>una data come hh:mm:ss dd/MM/yyyy sull’orologio del logger, come 08:00:00 24/12/2026</translation>
    </message>
    <message>
        <source>whole minutes from 1 to 960</source>
        <translation>minuti interi da 1 a 960</translation>
    </message>
    <message>
        <source>The preset&apos;s sampling time (%1 = %2 s) is none the tool writes: %3.</source>
        <translation>L’intervallo di campionamento della preimpostazione (%1 = %2 s) non è tra quelli che lo strumento scrive: %3.</translation>
    </message>
    <message>
        <source>The preset&apos;s start delay (%1 = %2 s) is none the tool writes: %3.</source>
        <translation>Il ritardo di avvio della preimpostazione (%1 = %2 s) non è tra quelli che lo strumento scrive: %3.</translation>
    </message>
    <message>
        <source>The %1 text goes out as the logger can hold it: &quot;%2&quot;.</source>
        <translation>Il testo %1 viene inviato come il logger può conservarlo: «%2».</translation>
    </message>
    <message>
        <source>The preset&apos;s temperature range (%1 = %2, %3 = %4) is none the tool writes: hundredths of a degree, the minimum from %5 to %6 °C, the maximum from %7 to %8 °C.</source>
        <translation>L’intervallo di temperatura della preimpostazione (%1 = %2, %3 = %4) non è tra quelli che lo strumento scrive: centesimi di grado, il minimo da %5 a %6 °C, il massimo da %7 a %8 °C.</translation>
    </message>
    <message>
        <source>The preset&apos;s temperature range (%1 to %2 °C) is narrower than one degree.</source>
        <translation>L’intervallo di temperatura della preimpostazione (da %1 a %2 °C) è più stretto di un grado.</translation>
    </message>
</context>
<context>
    <name>ReadVerb</name>
    <message>
        <source>the configuration of loggers</source>
        <translation>la configurazione dei logger</translation>
    </message>
</context>
<context>
    <name>RecordBook</name>
    <message>
        <source>The configuration records are not open.</source>
        <translation>I record di configurazione non sono aperti.</translation>
    </message>
</context>
<context>
    <name>RecordComparisonModel</name>
    <message>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
    <message>
        <source>As read</source>
        <translation>Come letto</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Come scritto</translation>
    </message>
    <message>
        <source>Read back</source>
        <translation>Riletto</translation>
    </message>
</context>
<context>
    <name>RecordCsv</name>
    <message>
        <source>The records could not be written: %1</source>
        <translation>Impossibile scrivere i record: %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>RecordDatabase</name>
    <message>
        <source>The SQLite driver of Qt is not installed (package libqt5sql5-sqlite).</source>
        <translation>Il driver SQLite di Qt non è installato (pacchetto libqt5sql5-sqlite).</translation>
    </message>
    <message>
        <source>The PostgreSQL driver of Qt is not installed (package libqt5sql5-psql).</source>
        <translation>Il driver PostgreSQL di Qt non è installato (pacchetto libqt5sql5-psql).</translation>
    </message>
    <message>
        <source>The tool cannot connect to the records server %1: %2</source>
        <translation>Lo strumento non riesce a connettersi al server dei record %1: %2</translation>
    </message>
    <message>
        <source>The records server %1 reported an error: %2</source>
        <translation>Il server dei record %1 ha segnalato un errore: %2</translation>
    </message>
    <message>
        <source>The records database %1 is locked by another program.</source>
        <translation>Il database dei record %1 è bloccato da un altro programma.</translation>
    </message>
    <message>
        <source>The disk holding the records database %1 is full.</source>
        <translation>Il disco che contiene il database dei record %1 è pieno.</translation>
    </message>
    <message>
        <source>The records database %1 is damaged or not a records database: %2</source>
        <translation>Il database dei record %1 è danneggiato o non è un database dei record: %2</translation>
    </message>
    <message>
        <source>The records database %1 cannot be written: %2</source>
        <translation>Impossibile scrivere nel database dei record %1: %2</translation>
    </message>
    <message>
        <source>The records database %1 reported an error: %2</source>
        <translation>Il database dei record %1 ha segnalato un errore: %2</translation>
    </message>
    <message>
        <source>%1 is not a records database.</source>
        <translation>%1 non è un database dei record.</translation>
    </message>
    <message>
        <source>The records database %1 was written by a newer version of the tool.</source>
        <translation>Il database dei record %1 è stato scritto da una versione più recente dello strumento.</translation>
    </message>
    <message>
        <source>The records server %1 has no configuration records table: set it up with %2 (%3).</source>
        <translation>Il server dei record %1 non ha la tabella dei record di configurazione: predisporla con %2 (%3).</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message numerus="yes">
        <source>%n record(s) have not reached the records server yet (%1); those in the local outbox go with a later run.</source>
        <translation>
            <numerusform>%n record non ha ancora raggiunto il server dei record (%1); quelli nella coda locale partono con un’esecuzione successiva.</numerusform>
            <numerusform>%n record non hanno ancora raggiunto il server dei record (%1); quelli nella coda locale partono con un’esecuzione successiva.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be stored and are lost: %1</source>
        <translation>
            <numerusform>%n record non è stato possibile salvarlo ed è perso: %1</numerusform>
            <numerusform>%n record non è stato possibile salvarli e sono persi: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordOutbox</name>
    <message>
        <source>A record waiting for the server is damaged (waiting entry %1).</source>
        <translation>Un record in attesa del server è danneggiato (voce in attesa %1).</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>The records database is damaged: %1</source>
        <translation>Il database dei record è danneggiato: %1</translation>
    </message>
    <message>
        <source>The protection of the records against changes was removed (trigger %1 is missing).</source>
        <translation>La protezione dei record dalle modifiche è stata rimossa (manca il trigger %1).</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Default Preset</source>
        <translation>Preset predefinito</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Device Time Configuration</source>
        <translation>Configurazione dell&apos;ora del dispositivo</translation>
    </message>
    <message>
        <source>Enable/disable Time Zone Editor functinality.</source>
        <translation>Attiva o disattiva l&apos;editor del fuso orario.</translation>
    </message>
    <message>
        <source>Enforce use of time server</source>
        <translation>Usa sempre il server dell&apos;ora</translation>
    </message>
    <message>
        <source>Fetch time reference from time server instead of using local computer time.</source>
        <translation>Ottiene l&apos;ora di riferimento dal server invece di usare l&apos;ora locale del computer.</translation>
    </message>
    <message>
        <source>Fetch time reference from multiple servers. Using single servers is disencouraged, as they may send slightly outdated references.</source>
        <translation>Ottiene l&apos;ora di riferimento da più server. L&apos;uso di un solo server è sconsigliato, perché potrebbe inviare un riferimento leggermente in ritardo.</translation>
    </message>
    <message>
        <source>General Device Settings</source>
        <translation>Impostazioni generali del dispositivo</translation>
    </message>
    <message>
        <source>Disables the standard fast Read/Write. Recommended if the computer is facing issues during Read/Write operations to the device.</source>
        <translation>Disattiva la lettura/scrittura veloce predefinita. Consigliato se il computer ha problemi durante la lettura o la scrittura del dispositivo.</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Consigliato</translation>
    </message>
    <message>
        <source>Select preset</source>
        <translation>Seleziona un preset</translation>
    </message>
    <message>
        <source>&amp;Preset file:</source>
        <translation>&amp;File del preset:</translation>
    </message>
    <message>
        <source>Choose the default preset file</source>
        <translation>Scegli il file del preset predefinito</translation>
    </message>
    <message>
        <source>Choose preset file</source>
        <translation>Scegli il file del preset</translation>
    </message>
    <message>
        <source>&amp;Enable preset</source>
        <translation>&amp;Attiva preset</translation>
    </message>
    <message>
        <source>Application &amp;font size:</source>
        <translation>&amp;Dimensione del carattere:</translation>
    </message>
    <message>
        <source>Application &amp;language:</source>
        <translation>&amp;Lingua dell&apos;applicazione:</translation>
    </message>
    <message>
        <source>Time &amp;Server (NTP):</source>
        <translation>&amp;Server dell&apos;ora (NTP):</translation>
    </message>
    <message>
        <source>&amp;Disable Time Configuration</source>
        <translation>Disattiva la &amp;configurazione dell&apos;ora</translation>
    </message>
    <message>
        <source>Use &amp;multiple time servers (recommended)</source>
        <translation>&amp;Usa più server dell&apos;ora (consigliato)</translation>
    </message>
    <message>
        <source>Disable fast &amp;Read/Write (recommended for slower computers)</source>
        <translation>Disattiva lettura/scrittura &amp;veloce (consigliato per computer lenti)</translation>
    </message>
    <message>
        <source>&amp;Verify after writing</source>
        <translation>Verifica dopo la scrittu&amp;ra</translation>
    </message>
    <message>
        <source>Reads the settings back from the logger after every write and compares them with what was written. Off, a write only sends them.</source>
        <translation>Rilegge le impostazioni dal logger dopo ogni scrittura e le confronta con quanto scritto. Disattivato, la scrittura si limita a inviarle.</translation>
    </message>
    <message>
        <source>Configuration Records</source>
        <translation>Record di configurazione</translation>
    </message>
    <message>
        <source>Every write, verification and start is recorded in vlrecords.db beside the settings file. With a records server, the records wait there until the server can be reached.</source>
        <translation>Ogni scrittura, verifica e avvio viene registrato in vlrecords.db accanto al file delle impostazioni. Con un server dei registri, i record vi attendono finché il server non è raggiungibile.</translation>
    </message>
    <message>
        <source>Use a records server for several s&amp;tations (PostgreSQL)</source>
        <translation>Usa un server dei registri per più &amp;postazioni (PostgreSQL)</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;orta:</translation>
    </message>
    <message>
        <source>Data&amp;base:</source>
        <translation>Data&amp;base:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>Ut&amp;ente:</translation>
    </message>
    <message>
        <source>The server&apos;s password is never kept in the settings: PostgreSQL reads it from its own password file (~/.pgpass, or the file PGPASSFILE names).</source>
        <translation>La password del server non viene mai conservata nelle impostazioni: PostgreSQL la legge dal proprio file delle password (~/.pgpass, o il file indicato da PGPASSFILE).</translation>
    </message>
    <message>
        <source>Configuration Certificates</source>
        <translation>Certificati di configurazione</translation>
    </message>
    <message>
        <source>The certificates name the operator and the site as the person and place that configured the loggers, beside a line for the signature.</source>
        <translation>I certificati indicano l&apos;operatore e la sede come la persona e il luogo che hanno configurato i logger, accanto a una riga per la firma.</translation>
    </message>
    <message>
        <source>Operator&apos;s &amp;name:</source>
        <translation>&amp;Nome dell&apos;operatore:</translation>
    </message>
    <message>
        <source>The name printed as the operator&apos;s on the certificates. Left empty, the full name of your account.</source>
        <translation>Il nome che i certificati stampano come quello dell&apos;operatore. Se vuoto, il nome completo del tuo account.</translation>
    </message>
    <message>
        <source>S&amp;ite or company:</source>
        <translation>Sede o az&amp;ienda:</translation>
    </message>
    <message>
        <source>The site or company of this station, as the certificates print it.</source>
        <translation>La sede o l&apos;azienda di questa postazione, come la stampano i certificati.</translation>
    </message>
</context>
<context>
    <name>StartVerb</name>
    <message>
        <source>Start a logger whose last write, as the station&apos;s records tell, did not complete (failed, cancelled, unplugged, killed, or read back otherwise) all the same; without it such a logger is not started (exit status 1).</source>
        <translation>Avvia comunque un logger la cui ultima scrittura, secondo i record della postazione, non è stata completata (non riuscita, annullata, scollegato, programma terminato o riletta diversa); senza, un tale logger non viene avviato (stato di uscita 1).</translation>
    </message>
    <message>
        <source>start the recording</source>
        <translation>avvia la registrazione</translation>
    </message>
</context>
<context>
    <name>TimeManager</name>
    <message>
        <source>No time server answered</source>
        <translation>Nessun server dell’ora ha risposto</translation>
    </message>
    <message>
        <source>The time servers disagree</source>
        <translation>I server dell’ora non concordano</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time Zone Editor</source>
        <translation>Editor del fuso orario</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Ora di riferimento</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Fonte:</translation>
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
        <translation>Ora locale:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Data/ora attuale:</translation>
    </message>
    <message>
        <source>Updated date/time:</source>
        <translation>Nuova data/ora:</translation>
    </message>
    <message>
        <source> (Time Zone Unknown)</source>
        <translation> (fuso orario sconosciuto)</translation>
    </message>
    <message>
        <source>Server pool</source>
        <translation>Più server dell&apos;ora</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Are you sure you want to change the device&apos;s time setting?</source>
        <translation>Vuoi davvero modificare l&apos;impostazione dell&apos;ora del dispositivo?</translation>
    </message>
    <message>
        <source>&amp;Set to:</source>
        <translation>&amp;Nuovo fuso orario:</translation>
    </message>
</context>
<context>
    <name>VelmoraCli</name>
    <message>
        <source>&quot;velmora-cli --help&quot; lists the commands and their options.</source>
        <translation>«velmora-cli --help» elenca i comandi e le loro opzioni.</translation>
    </message>
    <message>
        <source>The settings cannot be read (%1); the defaults apply.</source>
        <translation>Impossibile leggere le impostazioni (%1); valgono i valori predefiniti.</translation>
    </message>
    <message>
        <source>The output cannot be written.</source>
        <translation>Impossibile scrivere l’uscita.</translation>
    </message>
    <message>
        <source>The configuration records cannot be opened: %1</source>
        <translation>Impossibile aprire i record di configurazione: %1</translation>
    </message>
    <message>
        <source>The preset&apos;s time zone &quot;%1&quot; is none the tool knows.</source>
        <translation>Lo strumento non conosce il fuso orario «%1» della preimpostazione.</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>numero di serie %1</translation>
    </message>
    <message>
        <source>No logger is attached.</source>
        <translation>Nessun logger è collegato.</translation>
    </message>
    <message>
        <source>Several loggers are attached (%1): name one with --port or --serial, or give --all.</source>
        <translation>Sono collegati più logger (%1): indicarne uno con --port o --serial, oppure dare --all.</translation>
    </message>
    <message>
        <source>the time server pool</source>
        <translation>il gruppo di server dell’ora</translation>
    </message>
    <message>
        <source>Fetching the time from %1...</source>
        <translation>Recupero dell’ora da %1...</translation>
    </message>
    <message>
        <source>No answer from %1: the loggers&apos; clocks and time zones are not set, and the records use this computer&apos;s clock.</source>
        <translation>Nessuna risposta da %1: orologi e fusi orari dei logger non vengono impostati, e i record usano l’orologio di questo computer.</translation>
    </message>
    <message>
        <source>Starting cannot be undone, so it is asked first, and there is no terminal to ask: give --yes to start without asking.</source>
        <translation>L’avvio non si può annullare, quindi viene chiesto prima, e non c’è un terminale a cui chiedere: dare --yes per avviare senza chiedere.</translation>
    </message>
    <message>
        <source>The configuration records cannot be kept: %1. The loggers are configured all the same.</source>
        <translation>Impossibile conservare i record di configurazione: %1. I logger vengono configurati comunque.</translation>
    </message>
    <message>
        <source>The preset&apos;s time zone %1 is not written, as the clocks are not set.</source>
        <translation>Il fuso orario %1 della preimpostazione non viene scritto, perché gli orologi non vengono impostati.</translation>
    </message>
    <message>
        <source>%1 (%2): the loggers&apos; clocks and time zones are not set, and the records use this computer&apos;s clock.</source>
        <translation>%1 (%2): orologi e fusi orari dei logger non vengono impostati, e i record usano l’orologio di questo computer.</translation>
    </message>
    <message>
        <source>%1 is the logger %2 again: it is worked on once.</source>
        <translation>%1 è di nuovo il logger %2: viene trattato una sola volta.</translation>
    </message>
</context>
<context>
    <name>VelmoraInterface</name>
    <message>
        <source>I/O error when reading %1: %2</source>
        <translation>Errore di I/O durante la lettura di %1: %2</translation>
    </message>
</context>
<context>
    <name>VerifyVerb</name>
    <message>
        <source>compare loggers with a preset, without writing</source>
        <translation>confronta i logger con una preimpostazione, senza scrivere</translation>
    </message>
</context>
<context>
    <name>WriteVerb</name>
    <message>
        <source>Do not read the configuration back after writing.</source>
        <translation>Non rilegge la configurazione dopo la scrittura.</translation>
    </message>
    <message>
        <source>Start each logger once its write verified; a logger whose write did not verify is never started.</source>
        <translation>Avvia ogni logger appena la sua scrittura è verificata; un logger la cui scrittura non è verificata non viene mai avviato.</translation>
    </message>
    <message>
        <source>write a preset to loggers, read it back and compare (--start: then start them)</source>
        <translation>scrive una preimpostazione nei logger, la rilegge e confronta (--start: poi li avvia)</translation>
    </message>
    <message>
        <source>--start starts a logger only after its write verified; it cannot go with --no-verify.</source>
        <translation>--start avvia un logger solo dopo una scrittura verificata; non va con --no-verify.</translation>
    </message>
    <message>
        <source>--yes answers the start question; it goes with --start.</source>
        <translation>--yes risponde alla domanda di avvio; va con --start.</translation>
    </message>
</context>
<context>
    <name>WriteVerification</name>
    <message>
        <source>Minimum temperature</source>
        <translation>Temperatura minima</translation>
    </message>
    <message>
        <source>Maximum temperature</source>
        <translation>Temperatura massima</translation>
    </message>
    <message>
        <source>Sampling time</source>
        <translation>Intervallo di campionamento</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Ritardo di avvio</translation>
    </message>
    <message>
        <source>Button lock</source>
        <translation>Blocco del pulsante</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Mittente</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Shipment type</source>
        <translation>Tipo di spedizione</translation>
    </message>
    <message>
        <source>Security and START/STOP policies</source>
        <translation>Criteri di sicurezza e di START/STOP</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Automatic START</source>
        <translation>START automatico</translation>
    </message>
    <message>
        <source>Automatic STOP</source>
        <translation>STOP automatico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Prepares a Velmora USB temperature data logger for a shipment: reads and sets its configuration, report texts and clock, and starts the recording.</source>
        <translation>Prepara un data logger di temperatura USB Velmora per una spedizione: legge e imposta la configurazione, i testi del report e l&apos;orologio, e avvia la registrazione.</translation>
    </message>
    <message>
        <source>Print the diagnostic log as well.</source>
        <translation>Mostra anche il registro diagnostico.</translation>
    </message>
</context>
</TS>
