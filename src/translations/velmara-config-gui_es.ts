<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AdvancedOptionsDialog</name>
    <message>
        <source>Advanced Options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;em&gt;Hover the mouse over any item for more information.&lt;/em&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;em&gt;Sitúe el puntero del ratón sobre cualquier elemento para obtener más información.&lt;/em&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>&lt;p&gt;Prevent physical button from changing SAMPLE TIME and TEMPERATURE MONITORING RANGE configurations.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Impide que el botón físico modifique la configuración de INTERVALO DE MUESTREO y RANGO DE MONITORIZACIÓN DE TEMPERATURA.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Requires password to perform any configuration via software tool.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Exige una contraseña para realizar cualquier configuración mediante el software.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Require password for software configuration</source>
        <translation>Exigir contraseña para la configuración por software</translation>
    </message>
    <message>
        <source>&lt;p&gt;Upon USB connection in the DONE state, device will automatically appear as a USB thumb drive containing the reports.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al conectarlo por USB en el estado DONE, el dispositivo aparecerá automáticamente como una memoria USB que contiene los informes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not require password to view reports</source>
        <translation>No exigir contraseña para ver los informes</translation>
    </message>
    <message>
        <source>&lt;p&gt;Upon USB connection in the DONE state, the device will require the password only &lt;b&gt;once&lt;/b&gt; to generate the reports. The device must be unlocked using this tool. After unlocking, it will &lt;b&gt;always&lt;/b&gt; appear as a USB thumb drive with the reports.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al conectarlo por USB en el estado DONE, el dispositivo pedirá la contraseña solo &lt;b&gt;una vez&lt;/b&gt; para generar los informes. El dispositivo debe desbloquearse con esta herramienta. Tras el desbloqueo, aparecerá &lt;b&gt;siempre&lt;/b&gt; como una memoria USB con los informes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Require password only to access report for the first time</source>
        <translation>Exigir contraseña solo en el primer acceso a los informes</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Upon &lt;span style=&quot; font-weight:600;&quot;&gt;every&lt;/span&gt; USB connection in the DONE state, the device will require the password to display the reports. The device must be unlocked using this tool. After unlocking, it will appear as a USB thumb drive with the reports until it is disconnected.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;En &lt;span style=&quot; font-weight:600;&quot;&gt;cada&lt;/span&gt; conexión USB en el estado DONE, el dispositivo pedirá la contraseña para mostrar los informes. El dispositivo debe desbloquearse con esta herramienta. Tras el desbloqueo, aparecerá como una memoria USB con los informes hasta que se desconecte.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Require password always when accessing reports</source>
        <translation>Exigir siempre la contraseña para acceder a los informes</translation>
    </message>
    <message>
        <source>Start &amp;&amp; Stop Policies</source>
        <translation>Políticas de inicio &amp;&amp; parada</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allow the START of the device (entering RECORDING mode) via the &lt;span style=&quot; font-weight:600;&quot;&gt;Multifunction Button &lt;/span&gt;(i.e., via two &lt;span style=&quot; font-style:italic;&quot;&gt;5 second clicks&lt;/span&gt;, or via 12 short clicks).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permite el START del dispositivo (paso al modo RECORDING) mediante el &lt;span style=&quot; font-weight:600;&quot;&gt;botón multifunción &lt;/span&gt;(es decir, con dos &lt;span style=&quot; font-style:italic;&quot;&gt;pulsaciones de 5 segundos&lt;/span&gt; o con 12 pulsaciones cortas).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow START via physical button</source>
        <translation>Permitir el START mediante el botón físico</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allows the logger to be placed in RECORDING mode via this software tool.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permite poner el registrador en modo RECORDING mediante esta herramienta de software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow START via software tool</source>
        <translation>Permitir el START mediante la herramienta de software</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allow the STOP of the device (entering DONE mode) via the &lt;span style=&quot; font-weight:600;&quot;&gt;Multifunction Button &lt;/span&gt;(i.e., via two &lt;span style=&quot; font-style:italic;&quot;&gt;5 second clicks&lt;/span&gt;, or via 12 short clicks).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permite el STOP del dispositivo (paso al modo DONE) mediante el &lt;span style=&quot; font-weight:600;&quot;&gt;botón multifunción &lt;/span&gt;(es decir, con dos &lt;span style=&quot; font-style:italic;&quot;&gt;pulsaciones de 5 segundos&lt;/span&gt; o con 12 pulsaciones cortas).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow STOP via physical button</source>
        <translation>Permitir el STOP mediante el botón físico</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allows a device in the RECORDING state to immediately STOP into the DONE state when attached to an USB port. The &lt;span style=&quot; font-style:italic;&quot;&gt;Velmora Configuration Tool&lt;/span&gt; is &lt;span style=&quot; font-weight:600;&quot;&gt;not&lt;/span&gt; required.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permite que un dispositivo en el estado RECORDING ejecute el STOP de inmediato y pase al estado DONE al conectarlo a un puerto USB. &lt;span style=&quot; font-weight:600;&quot;&gt;No&lt;/span&gt; se necesita la &lt;span style=&quot; font-style:italic;&quot;&gt;Velmora Configuration Tool&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>STOP device immediately when attached to USB port</source>
        <translation>STOP inmediato del dispositivo al conectarlo a un puerto USB</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Device will automatically START on set date. Time zone is the same as configured on the device.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;El dispositivo ejecutará el START automáticamente en la fecha establecida. La zona horaria es la configurada en el dispositivo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>START automatically on: -</source>
        <translation>START automático el: -</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Device will automatically STOP on set date. Time zone is the same as configured on the device.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;El dispositivo ejecutará el STOP automáticamente en la fecha establecida. La zona horaria es la configurada en el dispositivo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>STOP automatically on: -</source>
        <translation>STOP automático el: -</translation>
    </message>
    <message>
        <source>Multiuse device options</source>
        <translation>Opciones de dispositivo multiuso</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A Multiuse logger can be RESET at &lt;span style=&quot; font-weight:600;&quot;&gt;any&lt;/span&gt; time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Un registrador multiuso admite un RESET en &lt;span style=&quot; font-weight:600;&quot;&gt;cualquier&lt;/span&gt; momento.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow device RESET at any time</source>
        <translation>Permitir el RESET del dispositivo en cualquier momento</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A Multiuse device can be RESET &lt;span style=&quot; font-weight:600;&quot;&gt;only&lt;/span&gt; in the DONE state (i.e., after measurements have been stopped).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Un dispositivo multiuso admite un RESET &lt;span style=&quot; font-weight:600;&quot;&gt;solo&lt;/span&gt; en el estado DONE (es decir, después de detener las mediciones).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow device RESET only after STOP</source>
        <translation>Permitir el RESET del dispositivo solo después del STOP</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Changes will take full effect upon disconnecting the Velmora from the USB port.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Los cambios surtirán pleno efecto al desconectar el Velmora del puerto USB.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Allow device RESET only after reports are generated</source>
        <translation>Permitir el RESET del dispositivo solo después de generar los informes</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A Multiuse device can be RESET &lt;span style=&quot;font-weight:600;&quot;&gt;only&lt;/span&gt; in the DONE state (i.e., after measurements have been stopped) after viewing the reports at least once.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Un dispositivo multiuso admite un RESET &lt;span style=&quot;font-weight:600;&quot;&gt;solo&lt;/span&gt; en el estado DONE (es decir, después de detener las mediciones) y después de haber visto los informes al menos una vez.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty password field</source>
        <translation>Campo de contraseña vacío</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please specify a password or disable any options requering it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Indique una contraseña o desactive las opciones que la requieren.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password too long</source>
        <translation>Contraseña demasiado larga</translation>
    </message>
    <message>
        <source>Password may not be larger than %1 characters.
Your input was truncated.</source>
        <translation>La contraseña no puede tener más de %1 caracteres.
Se ha truncado el texto introducido.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>&lt;p&gt;Once a device is password protected, it can only be unlocked with the &lt;b&gt;Velmora Configuration Tool&lt;/b&gt;.&lt;br&gt;Ensure that the customer receiving the logger can install and use this software before shipping a locked &lt;b&gt;Velmora USB&lt;/b&gt;.&lt;br&gt;Furthermore, note that it is &lt;b&gt;not possible&lt;/b&gt; to recover or restore the password of a locked device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Una vez protegido con contraseña, un dispositivo solo puede desbloquearse con la &lt;b&gt;Velmora Configuration Tool&lt;/b&gt;.&lt;br&gt;Antes de enviar un &lt;b&gt;Velmora USB&lt;/b&gt; bloqueado, asegúrese de que el cliente que recibirá el registrador pueda instalar y usar este software.&lt;br&gt;Tenga en cuenta, además, que &lt;b&gt;no es posible&lt;/b&gt; recuperar ni restablecer la contraseña de un dispositivo bloqueado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Invalid START date</source>
        <translation>Fecha de START no válida</translation>
    </message>
    <message>
        <source>&lt;p&gt;The START date/time must be at least %1 minutes after the current date/time. Please check your settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La fecha/hora de START debe ser al menos %1 minutos posterior a la fecha/hora actual. Compruebe la configuración.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Invalid STOP date</source>
        <translation>Fecha de STOP no válida</translation>
    </message>
    <message>
        <source>&lt;p&gt;The STOP date/time must be at least %1 minutes after the current date/time. Please check your settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La fecha/hora de STOP debe ser al menos %1 minutos posterior a la fecha/hora actual. Compruebe la configuración.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Invalid START and STOP date</source>
        <translation>Fechas de START y STOP no válidas</translation>
    </message>
    <message>
        <source>&lt;p&gt;The STOP date/time must be at least %1 minutes after the START date/time. Please check your settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La fecha/hora de STOP debe ser al menos %1 minutos posterior a la fecha/hora de START. Compruebe la configuración.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No START enabled</source>
        <translation>Ninguna opción de START activada</translation>
    </message>
    <message>
        <source>&lt;p&gt;No valid START configuration enabled.&lt;br&gt;Please enable at least &lt;b&gt;one&lt;/b&gt; START option.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No hay ninguna configuración de START válida activada.&lt;br&gt;Active al menos &lt;b&gt;una&lt;/b&gt; opción de START.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No STOP enabled</source>
        <translation>Ninguna opción de STOP activada</translation>
    </message>
    <message>
        <source>&lt;p&gt;No valid STOP configuration enabled.&lt;br&gt;Please enable at least &lt;b&gt;one&lt;/b&gt; STOP option.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No hay ninguna configuración de STOP válida activada.&lt;br&gt;Active al menos &lt;b&gt;una&lt;/b&gt; opción de STOP.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your current security configuration is &lt;b&gt;valid&lt;/b&gt;.&lt;br&gt; However, it only allows a RESET after the reports are generated, and &lt;em&gt;report generation&lt;/em&gt; is password protected.&lt;br&gt;Please note that, in such configuration, forgetting the device&apos;s password will render it inoperative and non-resettable.&lt;br&gt;Please store its password properly.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Su configuración de seguridad actual es &lt;b&gt;válida&lt;/b&gt;.&lt;br&gt; Sin embargo, solo permite un RESET después de generar los informes, y la &lt;em&gt;generación de informes&lt;/em&gt; está protegida con contraseña.&lt;br&gt;Tenga en cuenta que, con esta configuración, si se olvida la contraseña del dispositivo, este quedará inutilizable y ya no se podrá hacer un RESET.&lt;br&gt;Guarde la contraseña en un lugar seguro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>START automatically on: </source>
        <translation>START automático el: </translation>
    </message>
    <message>
        <source>STOP automatically on: </source>
        <translation>STOP automático el: </translation>
    </message>
    <message>
        <source>Select a START Date and Time</source>
        <translation>Seleccionar fecha y hora de START</translation>
    </message>
    <message>
        <source>Select a STOP Date and Time</source>
        <translation>Seleccionar fecha y hora de STOP</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Disable changes via &amp;button</source>
        <translation>&amp;Desactivar los cambios mediante el botón</translation>
    </message>
    <message>
        <source>Require password for software &amp;configuration</source>
        <translation>Exigir contraseña para &amp;la configuración por software</translation>
    </message>
    <message>
        <source>Do &amp;not require password to view reports</source>
        <translation>&amp;No exigir contraseña para ver los informes</translation>
    </message>
    <message>
        <source>Require password only to access report for the &amp;first time</source>
        <translation>&amp;Exigir contraseña solo en el primer acceso a los informes</translation>
    </message>
    <message>
        <source>Require password al&amp;ways when accessing reports</source>
        <translation>Exigir &amp;siempre la contraseña para acceder a los informes</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Allow &amp;START via physical button</source>
        <translation>&amp;Permitir el START mediante el botón físico</translation>
    </message>
    <message>
        <source>Allow START via s&amp;oftware tool</source>
        <translation>Permitir el START mediante la &amp;herramienta de software</translation>
    </message>
    <message>
        <source>Allow S&amp;TOP via physical button</source>
        <translation>Permitir el STOP mediante el &amp;botón físico</translation>
    </message>
    <message>
        <source>STOP device immediately when attached to &amp;USB port</source>
        <translation>STOP &amp;inmediato del dispositivo al conectarlo a un puerto USB</translation>
    </message>
    <message>
        <source>Choose the START date and time</source>
        <translation>Elegir la fecha y la hora del START</translation>
    </message>
    <message>
        <source>START date and time</source>
        <translation>Fecha y hora del START</translation>
    </message>
    <message>
        <source>Choose the STOP date and time</source>
        <translation>Elegir la fecha y la hora del STOP</translation>
    </message>
    <message>
        <source>STOP date and time</source>
        <translation>Fecha y hora del STOP</translation>
    </message>
    <message>
        <source>Allow device RESET at any ti&amp;me</source>
        <translation>Permitir el &amp;RESET del dispositivo en cualquier momento</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>write</source>
        <translation>escritura</translation>
    </message>
    <message>
        <source>verification</source>
        <translation>verificación</translation>
    </message>
    <message>
        <source>start</source>
        <translation>inicio</translation>
    </message>
    <message>
        <source>%1: the record of this %2 could not be kept: %3</source>
        <translation>%1: no se pudo guardar el registro de esta %2: %3</translation>
    </message>
    <message>
        <source>Interrupted: each logger stops after the command it is running.</source>
        <translation>Interrumpido: cada registrador se detiene tras el comando que está ejecutando.</translation>
    </message>
    <message>
        <source>Start the recording of %1? It cannot be undone. [y/N] </source>
        <translation>¿Iniciar la grabación de %1? No se puede deshacer. [s/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>s</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>The logger refused the password. </source>
        <translation>El registrador rechazó la contraseña. </translation>
    </message>
    <message>
        <source>sender %1</source>
        <translation>remitente %1</translation>
    </message>
    <message>
        <source>Password of the locked logger on %1: </source>
        <translation>Contraseña del registrador bloqueado en %1: </translation>
    </message>
    <message>
        <source>write&apos;s beginning</source>
        <translation>escritura iniciada</translation>
    </message>
    <message>
        <source>No configuration records are kept for this command.</source>
        <translation>Para este comando no se guardan registros de configuración.</translation>
    </message>
    <message>
        <source>%1: the record that its write began could not be kept (%2): had the program ended during the write, nothing would show that the logger may be half-written.</source>
        <translation>%1: no se pudo guardar el registro del inicio de su escritura (%2): si el programa hubiera terminado durante la escritura, nada mostraría que el registrador puede haber quedado a medio escribir.</translation>
    </message>
    <message>
        <source>Interrupted: each logger stops after the command it is running; the verifications running are finished first, so that their records say what the loggers hold: %1.</source>
        <translation>Interrumpido: cada registrador se detiene tras el comando que está ejecutando; las verificaciones en curso se terminan antes, para que sus registros digan qué contienen los registradores: %1.</translation>
    </message>
    <message>
        <source>Interrupted again: the program ends now, without waiting for the loggers.</source>
        <translation>Interrumpido de nuevo: el programa termina ahora, sin esperar a los registradores.</translation>
    </message>
</context>
<context>
    <name>CertificateVerb</name>
    <message>
        <source>The record, by the number history lists.</source>
        <translation>El registro, por el número que muestra history.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>The PDF file to write.</source>
        <translation>El archivo PDF que se escribe.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>a record as a one-page PDF</source>
        <translation>un registro como PDF de una página</translation>
    </message>
    <message>
        <source>certificate needs --record ID, the number history lists.</source>
        <translation>certificate necesita --record ID, el número que muestra history.</translation>
    </message>
    <message>
        <source>certificate needs --out FILE.pdf.</source>
        <translation>certificate necesita --out ARCHIVO.pdf.</translation>
    </message>
</context>
<context>
    <name>ChainReport</name>
    <message>
        <source>The %1 records of station %2 are intact.</source>
        <translation>Los %1 registros del puesto %2 están intactos.</translation>
    </message>
    <message>
        <source>Record %1 (number %2 of station %3) was changed after it was written.</source>
        <translation>El registro %1 (número %2 del puesto %3) se modificó después de escribirse.</translation>
    </message>
    <message>
        <source>Record number %1 of station %2 was removed; it stood before record %3.</source>
        <translation>Se eliminó el registro número %1 del puesto %2; estaba antes del registro %3.</translation>
    </message>
    <message>
        <source>Records number %1 to %2 of station %3 were removed; they stood before record %4.</source>
        <translation>Se eliminaron los registros número %1 a %2 del puesto %3; estaban antes del registro %4.</translation>
    </message>
    <message>
        <source>Record %1 (number %2 of station %3) was inserted: it is not part of the chain.</source>
        <translation>El registro %1 (número %2 del puesto %3) se insertó: no forma parte de la cadena.</translation>
    </message>
    <message>
        <source>Record %1 of station %2 does not follow record %3: one of them was changed or inserted.</source>
        <translation>El registro %1 del puesto %2 no sigue al registro %3: uno de los dos se modificó o se insertó.</translation>
    </message>
    <message>
        <source>The records of station %1 could not be read: %2</source>
        <translation>No se pudieron leer los registros del puesto %1: %2</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 takes no further arguments; options begin with &quot;--&quot;.</source>
        <translation>%1 no admite más argumentos; las opciones empiezan por «--».</translation>
    </message>
    <message>
        <source>Usage: %1 %2 [options]</source>
        <translation>Uso: %1 %2 [opciones]</translation>
    </message>
    <message>
        <source>--format takes text, json or csv.</source>
        <translation>--format admite text, json o csv.</translation>
    </message>
    <message>
        <source>--format takes text or json.</source>
        <translation>--format admite text o json.</translation>
    </message>
    <message>
        <source>--serial names one logger; give --port several times for several.</source>
        <translation>--serial designa un registrador; para varios, indique --port varias veces.</translation>
    </message>
    <message>
        <source>--port and --serial need a value.</source>
        <translation>--port y --serial necesitan un valor.</translation>
    </message>
    <message>
        <source>--password-file needs a file name.</source>
        <translation>--password-file necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>%1 needs --preset FILE.</source>
        <translation>%1 necesita --preset ARCHIVO.</translation>
    </message>
    <message>
        <source>Give --time-server HOST or --no-time, not both.</source>
        <translation>Indique --time-server HOST o --no-time, no ambos.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Output as human text (default), as JSON lines for scripts, or (history) as CSV.</source>
        <translation>Salida como texto legible (predeterminado), como líneas JSON para scripts o (history) como CSV.</translation>
    </message>
    <message>
        <source>text|json</source>
        <translation>text|json</translation>
    </message>
    <message>
        <source>Print the diagnostic log (the exchanges with the loggers) on the error output.</source>
        <translation>Escribe el registro de diagnóstico (los intercambios con los registradores) en la salida de errores.</translation>
    </message>
    <message>
        <source>The logger on this serial port (any path, a pseudo-terminal too); give it again for more.</source>
        <translation>El registrador en este puerto serie (cualquier ruta, también un pseudoterminal); repítalo para más.</translation>
    </message>
    <message>
        <source>path</source>
        <translation>ruta</translation>
    </message>
    <message>
        <source>The logger with this serial number.</source>
        <translation>El registrador con este número de serie.</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>número de serie</translation>
    </message>
    <message>
        <source>Every logger attached, side by side.</source>
        <translation>Todos los registradores conectados, a la vez.</translation>
    </message>
    <message>
        <source>Unlock locked loggers with the password on the first line of this file (readable by you only). Otherwise VELMORA_PASSWORD, or a question on the terminal.</source>
        <translation>Desbloquea los registradores bloqueados con la contraseña de la primera línea de este archivo (legible solo por usted). Si no, VELMORA_PASSWORD o una pregunta en el terminal.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>The preset file (.vpr) to write or compare.</source>
        <translation>El archivo de preajuste (.vpr) que se escribe o compara.</translation>
    </message>
    <message>
        <source>Change one preset key for this run, in the preset&apos;s own form (samplet=900, sender=ACME, type=Air...); repeat for more.</source>
        <translation>Cambia una clave del preajuste para esta ejecución, en la forma del propio preajuste (samplet=900, sender=ACME, type=Air...); repítalo para más.</translation>
    </message>
    <message>
        <source>key=value</source>
        <translation>clave=valor</translation>
    </message>
    <message>
        <source>Start without asking (needed when no terminal can be asked).</source>
        <translation>Inicia sin preguntar (necesario cuando no hay terminal al que preguntar).</translation>
    </message>
    <message>
        <source>Set the clocks by this time server instead of the settings&apos; choice.</source>
        <translation>Ajusta los relojes con este servidor de hora en lugar del elegido en la configuración.</translation>
    </message>
    <message>
        <source>host</source>
        <translation>host</translation>
    </message>
    <message>
        <source>Leave the loggers&apos; clocks and time zones alone; records use this computer&apos;s clock.</source>
        <translation>No toca los relojes ni las zonas horarias de los registradores; los registros usan el reloj de este ordenador.</translation>
    </message>
    <message>
        <source>A password is never taken on the command line, where every user of this computer can read it: use --password-file FILE, the environment variable VELMORA_PASSWORD or the question on the terminal.</source>
        <translation>Nunca se acepta una contraseña en la línea de comandos, donde cualquier usuario de este ordenador puede leerla: use --password-file ARCHIVO, la variable de entorno VELMORA_PASSWORD o la pregunta en el terminal.</translation>
    </message>
    <message>
        <source>Name a command.</source>
        <translation>Indique un comando.</translation>
    </message>
    <message>
        <source>Name a command before the options.</source>
        <translation>Indique el comando antes de las opciones.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Comando desconocido «%1».</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>The settings file, which also says where the configuration records are kept (default: vlconf in the working directory, as the window has it).</source>
        <translation>El archivo de configuración, que también indica dónde se guardan los registros de configuración (predeterminado: vlconf en el directorio de trabajo, como en la ventana).</translation>
    </message>
    <message>
        <source>Give one kind of target: --port (several times if need be) or --all, or --serial.</source>
        <translation>Indique un solo tipo de destino: --port (varias veces si hace falta) o --all, o bien --serial.</translation>
    </message>
    <message>
        <source>Wait longer for each reply (the slow reply windows, as the setting disablefast=1 gives them): for a busy computer, on which late replies fail reads and writes.</source>
        <translation>Espera más cada respuesta (las ventanas de respuesta lentas, como las da el ajuste disablefast=1): para un ordenador ocupado, en el que las respuestas tardías hacen fallar lecturas y escrituras.</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options]</source>
        <translation>Uso: %1 &lt;comando&gt; [opciones]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>A target is --port PATH (repeatable), --serial SERIAL or --all (with --port: those ports besides); without one, the only logger attached. Two paths to one device are one logger, worked on once.
--settings FILE names the settings, and with them the records (default: vlconf in the working directory).
Exit status: 0 all succeeded, 1 a logger failed, 2 usage error, 3 a logger holds other values than written, 4 a logger stayed locked.
&quot;%1 &lt;command&gt; --help&quot; lists the options of a command.</source>
        <translation>Un destino es --port RUTA (repetible), --serial NÚMERO o --all (con --port: también esos puertos); sin destino, el único registrador conectado. Dos rutas a un mismo dispositivo son un solo registrador, tratado una vez.
--settings ARCHIVO indica la configuración y con ella los registros (predeterminado: vlconf en el directorio de trabajo).
Estado de salida: 0 todo correcto, 1 falló un registrador, 2 error de uso, 3 un registrador tiene otros valores que los escritos, 4 un registrador siguió bloqueado.
«%1 &lt;comando&gt; --help» muestra las opciones de un comando.</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>conectando</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>leyendo</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>escribiendo</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>verificando</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>iniciando</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hecho</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falló</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>esperando</translation>
    </message>
    <message>
        <source>(record %1)</source>
        <translation>(registro %1)</translation>
    </message>
    <message>
        <source>%1: wanted %2, found %3</source>
        <translation>%1: se quería %2, se encontró %3</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PUERTO</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>N.º DE SERIE</translation>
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
        <translation>ESTADO</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>BATERÍA</translation>
    </message>
    <message>
        <source>(locked)</source>
        <translation>(bloqueado)</translation>
    </message>
    <message>
        <source>locked, %1</source>
        <translation>bloqueado, %1</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>good</source>
        <translation>buena</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>RESULTADO</translation>
    </message>
    <message>
        <source>MISMATCHED</source>
        <translation>DISTINTOS</translation>
    </message>
    <message>
        <source>No logger is attached.</source>
        <translation>No hay ningún registrador conectado.</translation>
    </message>
    <message>
        <source>Interrupted.</source>
        <translation>Interrumpido.</translation>
    </message>
    <message>
        <source>Left half-written, write them again: %1.</source>
        <translation>Quedaron a medio escribir, vuelva a escribirlos: %1.</translation>
    </message>
    <message>
        <source>Unchanged: %1.</source>
        <translation>Sin cambios: %1.</translation>
    </message>
    <message>
        <source>(records %1)</source>
        <translation>(registros %1)</translation>
    </message>
</context>
<context>
    <name>ConfigurationCertificate</name>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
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
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Revisión de hardware</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Time source</source>
        <translation>Fuente de la hora</translation>
    </message>
    <message>
        <source>Tool version</source>
        <translation>Versión de la herramienta</translation>
    </message>
    <message>
        <source>What was done</source>
        <translation>Qué se hizo</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Tal como se escribió</translation>
    </message>
    <message>
        <source>As read</source>
        <translation>Tal como se leyó</translation>
    </message>
    <message>
        <source>Read back</source>
        <translation>Releído</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verificación</translation>
    </message>
    <message>
        <source>%1, number %2 of station %3</source>
        <translation>%1, número %2 del puesto %3</translation>
    </message>
    <message>
        <source>Record identifier</source>
        <translation>Identificador del registro</translation>
    </message>
    <message>
        <source>Hash (SHA-256)</source>
        <translation>Hash (SHA-256)</translation>
    </message>
    <message>
        <source>not given yet: the record waits for the records server</source>
        <translation>aún no asignado: el registro espera al servidor de registros</translation>
    </message>
    <message>
        <source>Previous record&apos;s hash</source>
        <translation>Hash del registro anterior</translation>
    </message>
    <message>
        <source>(none: the station&apos;s first record)</source>
        <translation>(ninguno: primer registro del puesto)</translation>
    </message>
    <message>
        <source>Issued %1 with Velmora Configuration Tool %2.</source>
        <translation>Emitido el %1 con Velmora Configuration Tool %2.</translation>
    </message>
    <message>
        <source>Tamper evidence</source>
        <translation>Prueba de integridad</translation>
    </message>
    <message>
        <source>Configuration certificate</source>
        <translation>Certificado de configuración</translation>
    </message>
    <message>
        <source>Logger %1, configured with Velmora Configuration Tool</source>
        <translation>Registrador %1, configurado con Velmora Configuration Tool</translation>
    </message>
    <message>
        <source>The certificate could not be written to %1: %2</source>
        <translation>No se pudo escribir el certificado en %1: %2</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>no se pudo iniciar el PDF</translation>
    </message>
    <message>
        <source>The configuration was written and read back from the logger as written.</source>
        <translation>La configuración se escribió y se releyó del registrador tal como se escribió.</translation>
    </message>
    <message>
        <source>The configuration was read back from the logger as it was compared.</source>
        <translation>La configuración se releyó del registrador tal como se comparó.</translation>
    </message>
    <message>
        <source>Not verified: the logger reads back settings other than those written.</source>
        <translation>No verificada: el registrador devuelve ajustes distintos de los escritos.</translation>
    </message>
    <message>
        <source>Not verified: the read-back of the configuration did not complete.</source>
        <translation>No verificada: la relectura de la configuración no se completó.</translation>
    </message>
    <message>
        <source>Not verified: the configuration was written but not read back.</source>
        <translation>No verificada: la configuración se escribió pero no se releyó.</translation>
    </message>
    <message>
        <source>Not verified: no write or read-back of this configuration is recorded.</source>
        <translation>No verificada: no consta ninguna escritura ni relectura de esta configuración.</translation>
    </message>
    <message>
        <source>Not verified: the write of the configuration did not complete.</source>
        <translation>No verificada: la escritura de la configuración no se completó.</translation>
    </message>
    <message>
        <source>Configured and verified by</source>
        <translation>Configurado y verificado por</translation>
    </message>
    <message>
        <source>Verified by</source>
        <translation>Verificado por</translation>
    </message>
    <message>
        <source>Configured by (not verified)</source>
        <translation>Configurado por (no verificado)</translation>
    </message>
    <message>
        <source>Recorded by (not verified)</source>
        <translation>Registrado por (no verificado)</translation>
    </message>
    <message>
        <source>Time and clock</source>
        <translation>Hora y reloj</translation>
    </message>
    <message>
        <source>The records hold no configuration of the logger.</source>
        <translation>Los registros no contienen ninguna configuración del registrador.</translation>
    </message>
    <message>
        <source>The configuration was not read back from the logger after it was written.</source>
        <translation>La configuración no se releyó del registrador después de escribirla.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>The records show no start of the logger with this tool after this configuration.</source>
        <translation>Los registros no muestran ningún inicio del registrador con esta herramienta después de esta configuración.</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Grabación iniciada</translation>
    </message>
    <message>
        <source>Start attempted</source>
        <translation>Inicio intentado</translation>
    </message>
    <message>
        <source>Site or company</source>
        <translation>Sede o empresa</translation>
    </message>
    <message>
        <source>(not set in the settings)</source>
        <translation>(no indicada en la configuración)</translation>
    </message>
    <message>
        <source>Station and user</source>
        <translation>Puesto y usuario</translation>
    </message>
    <message>
        <source>%1, operating-system user %2</source>
        <translation>%1, usuario del sistema operativo %2</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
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
        <translation>Registro de %1</translation>
    </message>
    <message>
        <source>Each hash covers every detail of its record and the records of the station before it. The history of the Velmora Configuration Tool shows the same hash for the record as long as nothing was changed.</source>
        <translation>Cada hash abarca todos los datos de su registro y los registros anteriores del puesto. El historial de Velmora Configuration Tool muestra el mismo hash para el registro mientras no se haya cambiado nada.</translation>
    </message>
    <message>
        <source>Configuration record — NOT VERIFIED</source>
        <translation>Registro de configuración — NO VERIFICADO</translation>
    </message>
    <message>
        <source>the PDF could not be continued</source>
        <translation>no se pudo continuar el PDF</translation>
    </message>
    <message>
        <source>%1, logger %2 · Velmora Configuration Tool %3 · Page %4 of %5</source>
        <translation>%1, registrador %2 · Velmora Configuration Tool %3 · Página %4 de %5</translation>
    </message>
</context>
<context>
    <name>ConfigurationWords</name>
    <message>
        <source>Device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Revisión de hardware</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Clock of the logger</source>
        <translation>Reloj del registrador</translation>
    </message>
    <message>
        <source>Time zone of the logger</source>
        <translation>Zona horaria del registrador</translation>
    </message>
    <message>
        <source>Sampling time</source>
        <translation>Intervalo de muestreo</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Retardo de inicio</translation>
    </message>
    <message>
        <source>Minimum temperature</source>
        <translation>Temperatura mínima</translation>
    </message>
    <message>
        <source>Maximum temperature</source>
        <translation>Temperatura máxima</translation>
    </message>
    <message>
        <source>allowed</source>
        <translation>permitido</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Shipment type</source>
        <translation>Tipo de envío</translation>
    </message>
    <message>
        <source>Automatic START</source>
        <translation>START automático</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>Automatic STOP</source>
        <translation>STOP automático</translation>
    </message>
    <message>
        <source>Last reset</source>
        <translation>Último reset</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>good</source>
        <translation>buena</translation>
    </message>
    <message>
        <source>Password for configuration</source>
        <translation>Contraseña para la configuración</translation>
    </message>
    <message>
        <source>required</source>
        <translation>obligatoria</translation>
    </message>
    <message>
        <source>not required</source>
        <translation>no obligatoria</translation>
    </message>
    <message>
        <source>every time</source>
        <translation>siempre</translation>
    </message>
    <message>
        <source>the first time only</source>
        <translation>solo la primera vez</translation>
    </message>
    <message>
        <source>Password for the reports</source>
        <translation>Contraseña para los informes</translation>
    </message>
    <message>
        <source>START with the button</source>
        <translation>START con el botón</translation>
    </message>
    <message>
        <source>START with this tool</source>
        <translation>START con esta herramienta</translation>
    </message>
    <message>
        <source>STOP with the button</source>
        <translation>STOP con el botón</translation>
    </message>
    <message>
        <source>STOP when plugged into USB</source>
        <translation>STOP al conectarlo a USB</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>only after STOP</source>
        <translation>solo después del STOP</translation>
    </message>
    <message>
        <source>at any time</source>
        <translation>en cualquier momento</translation>
    </message>
    <message>
        <source>Policies word</source>
        <translation>Palabra de políticas</translation>
    </message>
    <message>
        <source>%1 (set from the reference time)</source>
        <translation>%1 (ajustado con la hora de referencia)</translation>
    </message>
    <message>
        <source>No read-back comparison was recorded.</source>
        <translation>No se registró ninguna comparación por relectura.</translation>
    </message>
    <message>
        <source>All %1 checked settings read back as written.</source>
        <translation>Los %1 ajustes comprobados se releyeron tal como se escribieron.</translation>
    </message>
    <message>
        <source>%1 of %2 checked settings read back differently: %3.</source>
        <translation>%1 de %2 ajustes comprobados se releyeron de otro modo: %3.</translation>
    </message>
    <message>
        <source>Policies</source>
        <translation>Políticas</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>read back as written</source>
        <translation>releído tal como se escribió</translation>
    </message>
    <message>
        <source>read back as %1</source>
        <translation>releído como %1</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verificación</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>Discrepancia</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>no leído</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>the computer&apos;s clock (no time server was used)</source>
        <translation>el reloj del ordenador (no se usó ningún servidor de hora)</translation>
    </message>
    <message>
        <source>time server %1</source>
        <translation>servidor de hora %1</translation>
    </message>
    <message>
        <source>stratum %1</source>
        <translation>estrato %1</translation>
    </message>
    <message>
        <source>the computer&apos;s clock was exact</source>
        <translation>el reloj del ordenador iba en hora</translation>
    </message>
    <message>
        <source>the computer&apos;s clock was %1 ms behind</source>
        <translation>el reloj del ordenador iba %1 ms atrasado</translation>
    </message>
    <message>
        <source>the computer&apos;s clock was %1 ms ahead</source>
        <translation>el reloj del ordenador iba %1 ms adelantado</translation>
    </message>
    <message>
        <source>set (changed)</source>
        <translation>establecida (cambiada)</translation>
    </message>
    <message>
        <source>set (unchanged)</source>
        <translation>establecida (sin cambios)</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>eliminada</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>not allowed</source>
        <translation>no permitido</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Button lock</source>
        <translation>Bloqueo del botón</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>sin establecer</translation>
    </message>
    <message>
        <source>Not checkable by read-back: %1.</source>
        <translation>No comprobable por relectura: %1.</translation>
    </message>
    <message>
        <source>not checkable by read-back</source>
        <translation>no comprobable por relectura</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Desconocido (%1)</translation>
    </message>
    <message>
        <source>No setting could be checked by read-back.</source>
        <translation>Ningún ajuste pudo comprobarse por relectura.</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>aceptada</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rechazada</translation>
    </message>
    <message>
        <source>Temperature range</source>
        <translation>Rango de temperatura</translation>
    </message>
    <message>
        <source>Commit of the texts</source>
        <translation>Confirmación de los textos</translation>
    </message>
    <message>
        <source>The logger acknowledged none of the settings written.</source>
        <translation>El registrador no confirmó ninguno de los ajustes escritos.</translation>
    </message>
    <message>
        <source>The logger acknowledged: %1.</source>
        <translation>El registrador confirmó: %1.</translation>
    </message>
    <message>
        <source>The write was stopped after that.</source>
        <translation>Después se detuvo la escritura.</translation>
    </message>
    <message>
        <source>%1 (command &quot;%2&quot;)</source>
        <translation>%1 (comando «%2»)</translation>
    </message>
    <message>
        <source>It stopped at %1: the logger answered &quot;%2&quot;.</source>
        <translation>Se detuvo en el paso %1: el registrador respondió «%2».</translation>
    </message>
    <message>
        <source>It stopped at %1: no answer.</source>
        <translation>Se detuvo en el paso %1: sin respuesta.</translation>
    </message>
    <message>
        <source>It stopped at %1: the logger was disconnected.</source>
        <translation>Se detuvo en el paso %1: el registrador se desconectó.</translation>
    </message>
    <message>
        <source>It stopped at %1: its value cannot be sent.</source>
        <translation>Se detuvo en el paso %1: su valor no se puede enviar.</translation>
    </message>
    <message>
        <source>It stopped at %1.</source>
        <translation>Se detuvo en el paso %1.</translation>
    </message>
    <message>
        <source>Write begun</source>
        <translation>Escritura iniciada</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>Quickstart Guide</source>
        <translation>Guía de inicio rápido</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>The records cannot be listed: %1</source>
        <translation>No se pueden listar los registros: %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>HORA</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>N.º DE SERIE</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ACCIÓN</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>RESULTADO</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>ESTACIÓN</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>USUARIO</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>MENSAJE</translation>
    </message>
    <message>
        <source>No records.</source>
        <translation>No hay registros.</translation>
    </message>
    <message>
        <source>A certificate needs the graphics library&apos;s application object.</source>
        <translation>Un certificado necesita el objeto de aplicación de la biblioteca gráfica.</translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>No se pueden leer los registros: %1</translation>
    </message>
    <message>
        <source>There is no record %1; &quot;history&quot; lists them.</source>
        <translation>No existe el registro %1; «history» los muestra.</translation>
    </message>
    <message>
        <source>The certificate cannot be written: %1</source>
        <translation>No se puede escribir el certificado: %1</translation>
    </message>
    <message>
        <source>The certificate of record %1 (%2) is in %3.</source>
        <translation>El certificado del registro %1 (%2) está en %3.</translation>
    </message>
    <message>
        <source>The configuration of record %1 (%2) was not verified; its record is in %3.</source>
        <translation>La configuración del registro %1 (%2) no se verificó; su registro está en %3.</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Configuration History</source>
        <translation>Historial de configuración</translation>
    </message>
    <message>
        <source>&amp;Serial:</source>
        <translation>N.º de &amp;serie:</translation>
    </message>
    <message>
        <source>All loggers</source>
        <translation>Todos los registradores</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>T&amp;o:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>Checks that no record was changed, removed or inserted since it was written</source>
        <translation>Comprueba que ningún registro se haya modificado, eliminado o insertado desde que se escribió</translation>
    </message>
    <message>
        <source>&amp;Check the records</source>
        <translation>&amp;Comprobar los registros</translation>
    </message>
    <message>
        <source>Saves the records the filter selects as comma-separated values</source>
        <translation>Guarda los registros que selecciona el filtro como valores separados por comas</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>Saves a PDF certificate of the selected record</source>
        <translation>Guarda un certificado PDF del registro seleccionado</translation>
    </message>
    <message>
        <source>Cer&amp;tificate...</source>
        <translation>Cer&amp;tificado...</translation>
    </message>
    <message>
        <source>All dates</source>
        <translation>Todas las fechas</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>The last 7 days</source>
        <translation>Los últimos 7 días</translation>
    </message>
    <message>
        <source>The last 30 days</source>
        <translation>Los últimos 30 días</translation>
    </message>
    <message>
        <source>Between two dates</source>
        <translation>Entre dos fechas</translation>
    </message>
    <message>
        <source>The record could not be read: %1</source>
        <translation>No se pudo leer el registro: %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>ya no existe.</translation>
    </message>
    <message>
        <source>Record %1, number %2 of station %3</source>
        <translation>Registro %1, número %2 del puesto %3</translation>
    </message>
    <message>
        <source>Time: %1 (%2)</source>
        <translation>Hora: %1 (%2)</translation>
    </message>
    <message>
        <source>Time source: %1</source>
        <translation>Fuente de la hora: %1</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>Usuario: %1</translation>
    </message>
    <message>
        <source>Tool version: %1</source>
        <translation>Versión de la herramienta: %1</translation>
    </message>
    <message>
        <source>Logger: %1, firmware %2, %3, state: %4</source>
        <translation>Registrador: %1, firmware %2, %3, estado: %4</translation>
    </message>
    <message>
        <source>Action: %1, outcome: %2</source>
        <translation>Acción: %1, resultado: %2</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Mensaje: %1</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Contraseña: %1</translation>
    </message>
    <message>
        <source>Read-back: %1</source>
        <translation>Relectura: %1</translation>
    </message>
    <message>
        <source>Hash: %1</source>
        <translation>Hash: %1</translation>
    </message>
    <message>
        <source>not given yet (waiting for the server)</source>
        <translation>aún no asignado (a la espera del servidor)</translation>
    </message>
    <message>
        <source>Previous record&apos;s hash: %1</source>
        <translation>Hash del registro anterior: %1</translation>
    </message>
    <message>
        <source>The configuration records cannot be shown: %1</source>
        <translation>No se pueden mostrar los registros de configuración: %1</translation>
    </message>
    <message>
        <source>The records could not be read: %1</source>
        <translation>No se pudieron leer los registros: %1</translation>
    </message>
    <message>
        <source>There are no configuration records yet.</source>
        <translation>Todavía no hay registros de configuración.</translation>
    </message>
    <message>
        <source>No record matches the filter.</source>
        <translation>Ningún registro coincide con el filtro.</translation>
    </message>
    <message>
        <source>The newest %1 records are listed; older ones follow as you scroll down.</source>
        <translation>Se muestran los %1 registros más recientes; los anteriores aparecen al desplazarse hacia abajo.</translation>
    </message>
    <message>
        <source>1 record.</source>
        <translation>1 registro.</translation>
    </message>
    <message>
        <source>%1 records.</source>
        <translation>%1 registros.</translation>
    </message>
    <message>
        <source>There are no records to check yet.</source>
        <translation>Todavía no hay registros que comprobar.</translation>
    </message>
    <message>
        <source>No record was changed, removed or inserted since it was written.</source>
        <translation>Ningún registro se ha modificado, eliminado o insertado desde que se escribió.</translation>
    </message>
    <message>
        <source>The check found records that are not as they were written:</source>
        <translation>La comprobación encontró registros que no están tal como se escribieron:</translation>
    </message>
    <message>
        <source>Export the configuration history</source>
        <translation>Exportar el historial de configuración</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportación</translation>
    </message>
    <message>
        <source>1 record was exported to %1.</source>
        <translation>Se exportó 1 registro a %1.</translation>
    </message>
    <message>
        <source>%1 records were exported to %2.</source>
        <translation>Se exportaron %1 registros a %2.</translation>
    </message>
    <message>
        <source>Save the configuration certificate</source>
        <translation>Guardar el certificado de configuración</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <source>The certificate of record %1 was saved to %2.</source>
        <translation>El certificado del registro %1 se guardó en %2.</translation>
    </message>
    <message>
        <source>Settings the write changed are shown in bold on a coloured background.</source>
        <translation>Los ajustes que cambió la escritura se muestran en negrita sobre fondo de color.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>The records of the configuration could not be read: %1</source>
        <translation>No se pudieron leer los registros de la configuración: %1</translation>
    </message>
    <message>
        <source>Write: %1</source>
        <translation>Escritura: %1</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>HistoryVerb</name>
    <message>
        <source>Only records from this date (2026-05-01, local midnight) or moment (2026-05-01T08:00:00Z) on.</source>
        <translation>Solo los registros desde esta fecha (2026-05-01, medianoche local) o instante (2026-05-01T08:00:00Z).</translation>
    </message>
    <message>
        <source>date</source>
        <translation>fecha</translation>
    </message>
    <message>
        <source>Check that no record was changed, removed or inserted, and name the first that was.</source>
        <translation>Comprueba que ningún registro se cambió, eliminó o insertó, y nombra el primero que sí.</translation>
    </message>
    <message>
        <source>the configuration records, and their check (--verify)</source>
        <translation>los registros de configuración y su comprobación (--verify)</translation>
    </message>
    <message>
        <source>--since takes a date such as 2026-05-01, or a date and time such as 2026-05-01T08:00:00Z.</source>
        <translation>--since admite una fecha como 2026-05-01, o una fecha y hora como 2026-05-01T08:00:00Z.</translation>
    </message>
    <message>
        <source>--verify checks every record; it takes neither --serial, --since nor --format csv.</source>
        <translation>--verify comprueba todos los registros; no admite --serial, --since ni --format csv.</translation>
    </message>
</context>
<context>
    <name>ListVerb</name>
    <message>
        <source>the loggers attached: port, serial, firmware, kind, state, battery</source>
        <translation>los registradores conectados: puerto, número de serie, firmware, tipo, estado, batería</translation>
    </message>
</context>
<context>
    <name>LoggerJob</name>
    <message>
        <source>Interrupted before connecting: the logger is unchanged.</source>
        <translation>Interrumpido antes de conectar: el registrador no ha cambiado.</translation>
    </message>
    <message>
        <source>No logger is attached.</source>
        <translation>No hay ningún registrador conectado.</translation>
    </message>
    <message>
        <source>No logger answers on this port.</source>
        <translation>Ningún registrador responde en este puerto.</translation>
    </message>
    <message>
        <source>No attached logger has this serial number.</source>
        <translation>Ningún registrador conectado tiene este número de serie.</translation>
    </message>
    <message>
        <source>Locked loggers do not tell theirs: %1; name one with --port.</source>
        <translation>Los registradores bloqueados no dicen el suyo: %1; indique uno con --port.</translation>
    </message>
    <message>
        <source>The logger&apos;s clock cannot be right (a single-use logger more than 48 hours off the reference): it is refused.</source>
        <translation>El reloj del registrador no puede ser correcto (un registrador de un solo uso a más de 48 horas de la referencia): se rechaza.</translation>
    </message>
    <message>
        <source>The logger did not answer the password.</source>
        <translation>El registrador no respondió a la contraseña.</translation>
    </message>
    <message>
        <source>The logger is locked and refused the password.</source>
        <translation>El registrador está bloqueado y rechazó la contraseña.</translation>
    </message>
    <message>
        <source>The logger is locked, and no password was given (--password-file, VELMORA_PASSWORD or the terminal).</source>
        <translation>El registrador está bloqueado y no se dio ninguna contraseña (--password-file, VELMORA_PASSWORD o el terminal).</translation>
    </message>
    <message>
        <source>The logger did not tell whether it is locked.</source>
        <translation>El registrador no indicó si está bloqueado.</translation>
    </message>
    <message>
        <source>The logger is in the FINISHED state: unlocked, it offers its reports and is not configured.</source>
        <translation>El registrador está en el estado FINISHED: desbloqueado, ofrece sus informes y no se configura.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the read.</source>
        <translation>El registrador se desconectó durante la lectura.</translation>
    </message>
    <message>
        <source>Interrupted while reading: the logger is unchanged.</source>
        <translation>Interrumpido durante la lectura: el registrador no ha cambiado.</translation>
    </message>
    <message>
        <source>The read failed: the logger did not answer every query.</source>
        <translation>La lectura falló: el registrador no respondió a todas las consultas.</translation>
    </message>
    <message>
        <source>Read.</source>
        <translation>Leído.</translation>
    </message>
    <message>
        <source>The logger did not answer every query.</source>
        <translation>El registrador no respondió a todas las consultas.</translation>
    </message>
    <message>
        <source>Interrupted before writing: the logger is unchanged.</source>
        <translation>Interrumpido antes de escribir: el registrador no ha cambiado.</translation>
    </message>
    <message>
        <source>Nothing was written: the logger is recording or has finished.</source>
        <translation>No se escribió nada: el registrador está grabando o ha terminado.</translation>
    </message>
    <message>
        <source>Nothing was written: the automatic START/STOP dates are outdated or do not fit the logger&apos;s clock.</source>
        <translation>No se escribió nada: las fechas automáticas de START/STOP están vencidas o no encajan con el reloj del registrador.</translation>
    </message>
    <message>
        <source>Not started, because the write did not verify.</source>
        <translation>No se inició porque la escritura no se verificó.</translation>
    </message>
    <message>
        <source>Interrupted before comparing.</source>
        <translation>Interrumpido antes de comparar.</translation>
    </message>
    <message>
        <source>Interrupted before starting: written and verified, not started.</source>
        <translation>Interrumpido antes de iniciar: escrito y verificado, no iniciado.</translation>
    </message>
    <message>
        <source>Interrupted before starting: not started.</source>
        <translation>Interrumpido antes de iniciar: no iniciado.</translation>
    </message>
    <message>
        <source>Not started: the question was answered no.</source>
        <translation>No iniciado: se respondió que no a la pregunta.</translation>
    </message>
    <message>
        <source>If the loggers answer late (a busy computer), try again with --slow, or set disablefast=1 in the settings.</source>
        <translation>Si los registradores responden tarde (un ordenador ocupado), inténtelo de nuevo con --slow, o ponga disablefast=1 en la configuración.</translation>
    </message>
    <message>
        <source>It is left half-written: write it again once it is back.</source>
        <translation>Ha quedado a medio escribir: vuelva a escribirlo cuando esté de vuelta.</translation>
    </message>
    <message>
        <source>Not started: the last write to this logger did not complete: write it again before starting (or give --force).</source>
        <translation>No iniciado: la última escritura en este registrador no se completó: vuelva a escribirlo antes de iniciarlo (o indique --force).</translation>
    </message>
</context>
<context>
    <name>LoggerSession</name>
    <message>
        <source>Written and verified: the logger holds every value written.</source>
        <translation>Escrito y verificado: el registrador contiene todos los valores escritos.</translation>
    </message>
    <message>
        <source>Written (not verified).</source>
        <translation>Escrito (sin verificar).</translation>
    </message>
    <message>
        <source>Written, but the logger holds other values: %1.</source>
        <translation>Escrito, pero el registrador contiene otros valores: %1.</translation>
    </message>
    <message>
        <source>Written, but reading it back failed: nothing is verified.</source>
        <translation>Escrito, pero la relectura falló: no se ha verificado nada.</translation>
    </message>
    <message>
        <source>Write incomplete: these report texts were not written: %1.</source>
        <translation>Escritura incompleta: estos textos del informe no se escribieron: %1.</translation>
    </message>
    <message>
        <source>Write failed: the logger may hold some of the new values.</source>
        <translation>La escritura falló: el registrador puede contener parte de los valores nuevos.</translation>
    </message>
    <message>
        <source>Write cancelled: the logger may hold some of the new values.</source>
        <translation>Escritura cancelada: el registrador puede contener parte de los valores nuevos.</translation>
    </message>
    <message>
        <source>Written, but the logger was disconnected during the verification.</source>
        <translation>Escrito, pero el registrador se desconectó durante la verificación.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the write.</source>
        <translation>El registrador se desconectó durante la escritura.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>No se escribió nada.</translation>
    </message>
    <message>
        <source>Verified: the logger holds every value compared.</source>
        <translation>Verificado: el registrador contiene todos los valores comparados.</translation>
    </message>
    <message>
        <source>The logger holds other values: %1.</source>
        <translation>El registrador contiene otros valores: %1.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the verification.</source>
        <translation>El registrador se desconectó durante la verificación.</translation>
    </message>
    <message>
        <source>Verification failed: the logger did not answer.</source>
        <translation>La verificación falló: el registrador no respondió.</translation>
    </message>
    <message>
        <source>Recording started.</source>
        <translation>Registro iniciado.</translation>
    </message>
    <message>
        <source>Not started.</source>
        <translation>No iniciado.</translation>
    </message>
    <message>
        <source>Not started: no logger is connected.</source>
        <translation>No iniciado: no hay ningún registrador conectado.</translation>
    </message>
    <message>
        <source>Not started: the logger is recording or has finished.</source>
        <translation>No iniciado: el registrador está registrando o ya ha terminado.</translation>
    </message>
    <message>
        <source>Not started, because the write did not succeed.</source>
        <translation>No iniciado, porque la escritura no tuvo éxito.</translation>
    </message>
    <message>
        <source>Not started: software START is disabled on this logger.</source>
        <translation>No iniciado: el START por software está desactivado en este registrador.</translation>
    </message>
    <message>
        <source>Not started: the logger did not tell whether this tool may start it.</source>
        <translation>No iniciado: el registrador no indicó si esta herramienta puede iniciarlo.</translation>
    </message>
    <message>
        <source>The logger refused to start.</source>
        <translation>El registrador se negó a iniciar.</translation>
    </message>
    <message>
        <source>The logger refused to start: %1</source>
        <translation>El registrador se negó a iniciar: %1</translation>
    </message>
    <message>
        <source>The logger was disconnected during the start: whether it started is unknown.</source>
        <translation>El registrador se desconectó durante el inicio: no se sabe si se ha iniciado.</translation>
    </message>
    <message>
        <source>Written; the next record is its verification.</source>
        <translation>Escrito; el siguiente registro es su verificación.</translation>
    </message>
    <message>
        <source>Written and verified: the logger holds every value that can be read back (not checkable by read-back: %1).</source>
        <translation>Escrito y verificado: el registrador contiene todos los valores que se pueden releer (no comprobable por relectura: %1).</translation>
    </message>
    <message>
        <source>Nothing was written: the reference time lies after 2038-01-19, which the logger&apos;s clock cannot hold.</source>
        <translation>No se ha escrito nada: la hora de referencia es posterior al 19/01/2038, que el reloj del registrador no puede contener.</translation>
    </message>
    <message>
        <source>Verified: the logger holds every value compared (not checkable by read-back: %1).</source>
        <translation>Verificado: el registrador contiene todos los valores comparados (no comprobable por relectura: %1).</translation>
    </message>
    <message>
        <source>the temperature range</source>
        <translation>el rango de temperatura</translation>
    </message>
    <message>
        <source>the time zone</source>
        <translation>la zona horaria</translation>
    </message>
    <message>
        <source>the clock</source>
        <translation>el reloj</translation>
    </message>
    <message>
        <source>the sampling time</source>
        <translation>el intervalo de muestreo</translation>
    </message>
    <message>
        <source>the start delay</source>
        <translation>el retardo de inicio</translation>
    </message>
    <message>
        <source>the button lock</source>
        <translation>el bloqueo del botón</translation>
    </message>
    <message>
        <source>the sender</source>
        <translation>el remitente</translation>
    </message>
    <message>
        <source>the recipient</source>
        <translation>el destinatario</translation>
    </message>
    <message>
        <source>the information</source>
        <translation>la información</translation>
    </message>
    <message>
        <source>the barcode</source>
        <translation>el código de barras</translation>
    </message>
    <message>
        <source>the shipment type</source>
        <translation>el tipo de envío</translation>
    </message>
    <message>
        <source>the commit of the texts</source>
        <translation>la confirmación de los textos</translation>
    </message>
    <message>
        <source>the policies</source>
        <translation>las políticas</translation>
    </message>
    <message>
        <source>the automatic START</source>
        <translation>el START automático</translation>
    </message>
    <message>
        <source>the automatic STOP</source>
        <translation>el STOP automático</translation>
    </message>
    <message>
        <source>the password</source>
        <translation>la contraseña</translation>
    </message>
    <message>
        <source>%1 (command &quot;%2&quot;)</source>
        <translation>%1 (comando «%2»)</translation>
    </message>
    <message>
        <source>%1: the logger was disconnected</source>
        <translation>%1: el registrador se desconectó</translation>
    </message>
    <message>
        <source>%1: its value cannot be sent</source>
        <translation>%1: su valor no se puede enviar</translation>
    </message>
    <message>
        <source>%1: the logger answered &quot;%2&quot;</source>
        <translation>%1: el registrador respondió «%2»</translation>
    </message>
    <message>
        <source>%1: no answer</source>
        <translation>%1: sin respuesta</translation>
    </message>
    <message>
        <source>Write begun: until the write&apos;s own record follows, the logger may hold part of this configuration.</source>
        <translation>Escritura iniciada: hasta que siga el registro de la propia escritura, el registrador puede contener parte de esta configuración.</translation>
    </message>
    <message>
        <source>The record could not be stored.</source>
        <translation>No se pudo guardar el registro.</translation>
    </message>
    <message>
        <source>It stopped at %1.</source>
        <translation>Se detuvo en %1.</translation>
    </message>
    <message>
        <source>Write failed at %1. The logger may hold some of the new values.</source>
        <translation>La escritura falló en %1. El registrador puede contener parte de los valores nuevos.</translation>
    </message>
    <message>
        <source>Write cancelled after %1: the logger may hold some of the new values.</source>
        <translation>Escritura cancelada tras %1: el registrador puede contener parte de los valores nuevos.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the write, at %1.</source>
        <translation>El registrador se desconectó durante la escritura, en %1.</translation>
    </message>
    <message>
        <source>Not started: the last write to this logger did not complete: write it again before starting.</source>
        <translation>No iniciado: la última escritura en este registrador no se completó: vuelva a escribirlo antes de iniciarlo.</translation>
    </message>
    <message>
        <source>Not started: the logger was read again to record what it holds, and that read failed.</source>
        <translation>No iniciado: el registrador se volvió a leer para registrar qué contiene, y esa lectura falló.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Device Information</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Nombre del dispositivo: </translation>
    </message>
    <message>
        <source>Firmware Version: </source>
        <translation>Versión de firmware: </translation>
    </message>
    <message>
        <source>Hardware Revision:</source>
        <translation>Revisión de hardware:</translation>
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
        <translation>Último reinicio:</translation>
    </message>
    <message>
        <source>Date/time on device:</source>
        <translation>Fecha/hora en el dispositivo:</translation>
    </message>
    <message>
        <source>Time Zone on device:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Device Setup</source>
        <translation>Configuración del dispositivo</translation>
    </message>
    <message>
        <source>Sampling time</source>
        <translation>Intervalo de muestreo</translation>
    </message>
    <message>
        <source>Custom time (minutes):</source>
        <translation>Personalizado (minutos):</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Retardo de inicio</translation>
    </message>
    <message>
        <source>Custom delay (minutes)</source>
        <translation>Personalizado (minutos)</translation>
    </message>
    <message>
        <source>Report Information (optional)</source>
        <translation>Información del informe (opcional)</translation>
    </message>
    <message>
        <source>Tracking Information (optional)</source>
        <translation>Información de seguimiento (opcional)</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutos</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 horas</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 horas</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 horas</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>2°C to 8°C</source>
        <translation>De 2°C a 8°C</translation>
    </message>
    <message>
        <source>-10°C to -1°C</source>
        <translation>De -10°C a -1°C</translation>
    </message>
    <message>
        <source>-8°C to -2°C</source>
        <translation>De -8°C a -2°C</translation>
    </message>
    <message>
        <source>2°C to 25°C</source>
        <translation>De 2°C a 25°C</translation>
    </message>
    <message>
        <source>15°C to 25°C</source>
        <translation>De 15°C a 25°C</translation>
    </message>
    <message>
        <source>15°C to 30°C</source>
        <translation>De 15°C a 30°C</translation>
    </message>
    <message>
        <source>-30°C to -15°C</source>
        <translation>De -30°C a -15°C</translation>
    </message>
    <message>
        <source>Connect to device (%1)</source>
        <translation>Conectar con el dispositivo (%1)</translation>
    </message>
    <message>
        <source>Write data to device (%1)</source>
        <translation>Escribir los datos en el dispositivo (%1)</translation>
    </message>
    <message>
        <source>Read data from device (%1)</source>
        <translation>Leer los datos del dispositivo (%1)</translation>
    </message>
    <message>
        <source>Start device (%1)</source>
        <translation>Iniciar el dispositivo (%1)</translation>
    </message>
    <message>
        <source>Load default preset (%1)</source>
        <translation>Cargar el preajuste predeterminado (%1)</translation>
    </message>
    <message>
        <source>Advanced security and startup options</source>
        <translation>Opciones avanzadas de seguridad y de inicio</translation>
    </message>
    <message>
        <source>Copy as text...</source>
        <translation>Copiar como texto...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>There are modifications that were not written to the device.
Do you really wish to exit?</source>
        <translation>Hay modificaciones que no se han escrito en el dispositivo.
¿Realmente desea salir?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Maximum temperature must be at least
one degree higher than minimum temperature.</source>
        <translation>La temperatura máxima debe ser al menos
un grado superior a la mínima.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Velmora Configuration Tool v%1 is available for download.&lt;p&gt;&lt;/p&gt;Updating your current version (v%2.%3.%4) is recommended.&lt;p&gt;&lt;/p&gt;Click Ok to download it.&lt;/center&gt;</source>
        <translation>Velmora Configuration Tool v%1 está disponible para su descarga.&lt;p&gt;&lt;/p&gt;Se recomienda actualizar su versión actual (v%2.%3.%4).&lt;p&gt;&lt;/p&gt;Haga clic en OK para descargar la nueva versión.&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Actualización obligatoria</translation>
    </message>
    <message>
        <source>Velmora Configuration Tool v%1 is available for download.&lt;p&gt;&lt;/p&gt;Updating your current version (v%2.%3.%4) is mandatory.&lt;p&gt;&lt;/p&gt;This version contains important changes, so the update &lt;font color=&apos;red&apos;&gt;must&lt;/font&gt; be performed.&lt;p&gt;&lt;/p&gt;Click Ok to download it, or Cancel to quit the application.&lt;/center&gt;</source>
        <translation>Velmora Configuration Tool v%1 está disponible para su descarga.&lt;p&gt;&lt;/p&gt;Es obligatorio actualizar su versión actual (v%2.%3.%4).&lt;p&gt;&lt;/p&gt;Esta versión incluye cambios importantes, por lo que la actualización &lt;font color=&apos;red&apos;&gt;debe&lt;/font&gt; realizarse.&lt;p&gt;&lt;/p&gt;Haga clic en OK para descargarla o en Cancel para salir de la aplicación.&lt;/center&gt;</translation>
    </message>
    <message>
        <source>About Velmora Configuration Tool</source>
        <translation>Acerca de Velmora Configuration Tool</translation>
    </message>
    <message>
        <source>&lt;p&gt;No device found!&lt;br&gt;</source>
        <translation>&lt;p&gt;¡No se ha encontrado ningún dispositivo!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Make sure the device is connected and try again.&lt;br&gt;</source>
        <translation>Asegúrese de que el dispositivo esté conectado e inténtelo de nuevo.&lt;br&gt;</translation>
    </message>
    <message>
        <source>If your Velmora USB is already connected as a USB Thumb Drive, this software tool will be &lt;b&gt;unable&lt;/b&gt; to connect to it.&lt;/p&gt;</source>
        <translation>Si su Velmora USB ya está conectado como memoria USB, esta herramienta de software &lt;b&gt;no podrá&lt;/b&gt; conectarse a él.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connecting to device... </source>
        <translation>Conectando con el dispositivo... </translation>
    </message>
    <message>
        <source>&lt;p&gt;Connected to device, but failed to read it correctly.&lt;br&gt;Please retry the Read operation.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Se ha conectado con el dispositivo, pero no se ha podido leer correctamente.&lt;br&gt;Repita la operación de lectura.&lt;br&gt;Si el problema persiste, marque &lt;b&gt;Desactivar lectura/escritura rápida&lt;/b&gt; en &lt;b&gt;Configuración&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connected to device on %1</source>
        <translation>Conectado con el dispositivo en %1</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Desconexión</translation>
    </message>
    <message>
        <source>There are modifications that were not written to the device.
Do you really wish to disconnect?</source>
        <translation>Hay modificaciones que no se han escrito en el dispositivo.
¿Realmente desea desconectarse?</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>Desconectado de %1</translation>
    </message>
    <message>
        <source>Disconnect from device (%1)</source>
        <translation>Desconectar del dispositivo (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Read procedure failed.&lt;br&gt;Please retry the Read operation.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El procedimiento de lectura ha fallado.&lt;br&gt;Repita la operación de lectura.&lt;br&gt;Si el problema persiste, marque &lt;b&gt;Desactivar lectura/escritura rápida&lt;/b&gt; en &lt;b&gt;Configuración&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Read from device</source>
        <translation>Lectura del dispositivo</translation>
    </message>
    <message>
        <source>Reading from the device now will erase your changes.
Do you wish to proceed?</source>
        <translation>Si lee ahora el dispositivo, se perderán sus cambios.
¿Desea continuar?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Read failed. Please retry.</source>
        <translation>Error de lectura. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Reading from device on %1</source>
        <translation>Leyendo el dispositivo en %1</translation>
    </message>
    <message>
        <source>Reading from device</source>
        <translation>Leyendo el dispositivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Read successful</source>
        <translation>Lectura completada</translation>
    </message>
    <message>
        <source>Invalid device detected.</source>
        <translation>Se ha detectado un dispositivo no válido.</translation>
    </message>
    <message>
        <source>This device is in an invalid state.
No connection can be established. Aborting.</source>
        <translation>Este dispositivo se encuentra en un estado no válido.
No se puede establecer ninguna conexión. Operación cancelada.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Please replace the battery immediately.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Sustituya la batería de inmediato.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Please refrain from using this device.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Absténgase de utilizar este dispositivo.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-weight:600; color:#ff0000;&quot;&gt;The device&apos;s battery is LOW.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-weight:600; color:#ff0000;&quot;&gt;La batería del dispositivo está BAJA.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Starting logger</source>
        <translation>Inicio del registrador</translation>
    </message>
    <message>
        <source>There are modifications that were not written to the device.
Do you really wish to start the device?</source>
        <translation>Hay modificaciones que no se han escrito en el dispositivo.
¿Realmente desea iniciar el dispositivo?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Do you wish to start the device?
This operation cannot be undone.</source>
        <translation>¿Desea iniciar el dispositivo?
Esta operación no se puede deshacer.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to start the device</source>
        <translation>No se ha podido iniciar el dispositivo</translation>
    </message>
    <message>
        <source>Software START is disabled</source>
        <translation>START por software desactivado</translation>
    </message>
    <message>
        <source>Software START is disabled on this logger.</source>
        <translation>El START por software está desactivado en este registrador.</translation>
    </message>
    <message>
        <source>Unable to read the START settings of the device, so it was not started.
Please retry the Start operation.</source>
        <translation>No se ha podido leer la configuración de START del dispositivo, por lo que no se ha iniciado.
Repita la operación de inicio.</translation>
    </message>
    <message>
        <source>Writing to device...</source>
        <translation>Escribiendo en el dispositivo...</translation>
    </message>
    <message>
        <source>Writing to device</source>
        <translation>Escribiendo en el dispositivo</translation>
    </message>
    <message>
        <source>Write procedure canceled by user.
Parameters on device may be in an undefined state.
Executing the procedure again is recommended.</source>
        <translation>El usuario ha cancelado el procedimiento de escritura.
Los parámetros del dispositivo pueden haber quedado en un estado indefinido.
Se recomienda repetir el procedimiento.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Write procedure failed.&lt;br&gt;Parameters on device may be in an undefined state.
Executing the procedure again is recommended.
If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El procedimiento de escritura ha fallado.&lt;br&gt;Los parámetros del dispositivo pueden haber quedado en un estado indefinido.
Se recomienda repetir el procedimiento.
Si el problema persiste, marque &lt;b&gt;Desactivar lectura/escritura rápida&lt;/b&gt; en &lt;b&gt;Configuración&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Write successful</source>
        <translation>Escritura completada</translation>
    </message>
    <message>
        <source>Write failed. Please retry</source>
        <translation>Error de escritura. Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Check your START/STOP dates</source>
        <translation>Revise las fechas de START/STOP</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your current settings for the automatic START and/or STOP dates are invalid (probably outdated). Please check the &lt;b&gt;Advanced Options&lt;/b&gt; panel before continuing with the &lt;b&gt;Write&lt;/b&gt; operation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Las fechas de START y/o STOP automáticos configuradas actualmente no son válidas (probablemente ya han pasado). Revise el panel &lt;b&gt;Opciones avanzadas&lt;/b&gt; antes de continuar con la operación de &lt;b&gt;escritura&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save to preset</source>
        <translation>Guardar en un preajuste</translation>
    </message>
    <message>
        <source>Succesfully saved </source>
        <translation>Guardado correctamente: </translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Cargar preajuste</translation>
    </message>
    <message>
        <source>Unable to read from selected file. File is corrupted.</source>
        <translation>No se puede leer el archivo seleccionado. El archivo está dañado.</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>Cargado %1</translation>
    </message>
    <message>
        <source>Loaded preset sets a Time Zone (%1) but Time Configuration is currently disabled.
Time Zone will be ignored.</source>
        <translation>El preajuste cargado establece una zona horaria (%1), pero la configuración de la hora está desactivada.
Se ignorará la zona horaria.</translation>
    </message>
    <message>
        <source>Loaded preset sets a Time Zone (%1) but Time Server(s) cannot be reached for synchronization.
Time Zone will be ignored.</source>
        <translation>El preajuste cargado establece una zona horaria (%1), pero no se puede acceder a los servidores de hora para la sincronización.
Se ignorará la zona horaria.</translation>
    </message>
    <message>
        <source>Fetching time and date from server pool...</source>
        <translation>Obteniendo la fecha y la hora del grupo de servidores...</translation>
    </message>
    <message>
        <source>Fetching time and date from %1...</source>
        <translation>Obteniendo la fecha y la hora de %1...</translation>
    </message>
    <message>
        <source>server pool</source>
        <translation>grupo de servidores</translation>
    </message>
    <message>
        <source>Successfully fetched time and date from %1.</source>
        <translation>Fecha y hora obtenidas correctamente de %1.</translation>
    </message>
    <message>
        <source>Unable to fetch date and time from %1. Check your connections or try another server.</source>
        <translation>No se pueden obtener la fecha y la hora de %1. Revise sus conexiones o pruebe con otro servidor.</translation>
    </message>
    <message>
        <source>Changing Time Zone setting</source>
        <translation>Cambio de la zona horaria</translation>
    </message>
    <message>
        <source>&lt;p&gt;There are automatic START/STOP dates that were configured using a different Time Zone setting. Please review these settings in the &lt;b&gt;Advanced Options&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Hay fechas de START/STOP automáticos configuradas con una zona horaria diferente. Revise estos ajustes en el menú &lt;b&gt;Opciones avanzadas&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Updating time and date settings.</source>
        <translation>Actualizando los ajustes de fecha y hora.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. The file does not exist.</source>
        <translation>No se puede leer el archivo seleccionado. El archivo no existe.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. You are not allowed to read it.</source>
        <translation>No se puede leer el archivo seleccionado. No tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. Its name leads to a loop of symbolic links.</source>
        <translation>No se puede leer el archivo seleccionado. Su nombre lleva a un bucle de enlaces simbólicos.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It is a folder, not a file.</source>
        <translation>No se puede leer el archivo seleccionado. Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It is not a file but a device, a pipe or a socket.</source>
        <translation>No se puede leer el archivo seleccionado. No es un archivo, sino un dispositivo, una tubería o un socket.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It is too large to be a preset.</source>
        <translation>No se puede leer el archivo seleccionado. Es demasiado grande para ser un preajuste.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It holds a line too long for a preset.</source>
        <translation>No se puede leer el archivo seleccionado. Contiene una línea demasiado larga para un preajuste.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. Its content unpacks to more than a preset can hold: the file is damaged or forged.</source>
        <translation>No se puede leer el archivo seleccionado. Su contenido se descomprime en más de lo que puede contener un preajuste: el archivo está dañado o falsificado.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It cannot be opened.</source>
        <translation>No se puede leer el archivo seleccionado. No se puede abrir.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Other policy bits: %1 → %2</source>
        <translation>Otros bits de directivas: %1 → %2</translation>
    </message>
    <message>
        <source>the password</source>
        <translation>la contraseña</translation>
    </message>
    <message>
        <source>Security settings in preset</source>
        <translation>Configuración de seguridad en el preajuste</translation>
    </message>
    <message>
        <source>Loading this preset changes the logger&apos;s security settings:</source>
        <translation>Cargar este preajuste cambia la configuración de seguridad del registrador:</translation>
    </message>
    <message>
        <source>They reach the logger only when you click Write. Load the preset?</source>
        <translation>Solo llegan al registrador cuando hace clic en Escribir. ¿Cargar el preajuste?</translation>
    </message>
    <message>
        <source>Preset of the old format</source>
        <translation>Preajuste en el formato antiguo</translation>
    </message>
    <message>
        <source>This preset is of the old format (1.0), which carries no integrity check: a damaged or changed value cannot be noticed. Check the loaded values before you write them to a logger.</source>
        <translation>Este preajuste tiene el formato antiguo (1.0), que no incluye ninguna comprobación de integridad: no se puede detectar un valor dañado o modificado. Compruebe los valores cargados antes de escribirlos en un registrador.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Download site: &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sitio de descarga: &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Logger disconnected</source>
        <translation>Registrador desconectado</translation>
    </message>
    <message>
        <source>The logger was unplugged. Plug it in again to read it.</source>
        <translation>El registrador se ha desenchufado. Vuelva a enchufarlo para leerlo.</translation>
    </message>
    <message>
        <source>The logger was unplugged. Your edits are kept: plug it in again to carry on with it.</source>
        <translation>El registrador se ha desenchufado. Sus cambios se conservan: vuelva a enchufarlo para continuar con él.</translation>
    </message>
    <message>
        <source>Logger attached again</source>
        <translation>Registrador conectado de nuevo</translation>
    </message>
    <message>
        <source>The logger %1 is attached again.
Do you wish to reconnect to it and keep your edits?</source>
        <translation>El registrador %1 está conectado de nuevo.
¿Desea volver a conectarse a él y conservar sus cambios?</translation>
    </message>
    <message>
        <source>Another logger attached</source>
        <translation>Otro registrador conectado</translation>
    </message>
    <message>
        <source>Another logger (%1) is attached.
Reading it replaces your edits, which were not written to the logger %2.
Do you wish to read it?</source>
        <translation>Hay otro registrador (%1) conectado.
Si lo lee, se sustituirán sus cambios, que no se escribieron en el registrador %2.
¿Desea leerlo?</translation>
    </message>
    <message>
        <source>Reconnecting to the logger failed.
Your edits are kept: press Connect to try again.</source>
        <translation>No se ha podido volver a conectar con el registrador.
Sus cambios se conservan: pulse Conectar para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>Reconnected to device on %1</source>
        <translation>Conectado de nuevo con el dispositivo en %1</translation>
    </message>
    <message>
        <source>Values not shown exactly</source>
        <translation>Valores no mostrados con exactitud</translation>
    </message>
    <message>
        <source>&lt;p&gt;The device holds values that the panels cannot show exactly or could not read:&lt;/p&gt;%1&lt;p&gt;They are marked in the panel. A Write replaces them with the values shown.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El dispositivo contiene valores que los paneles no pueden mostrar con exactitud o que no se han podido leer:&lt;/p&gt;%1&lt;p&gt;Están marcados en el panel. Al escribir, se sustituyen por los valores mostrados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The logger was disconnected during the read.
Plug it in again to read it.</source>
        <translation>El registrador se desconectó durante la lectura.
Vuelva a enchufarlo para leerlo.</translation>
    </message>
    <message>
        <source>Read failed. The connection was closed.</source>
        <translation>Error de lectura. Se ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Read procedure failed: the device did not tell whether it is password protected, so nothing was read.&lt;br&gt;The connection was closed. Please connect again.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El procedimiento de lectura ha fallado: el dispositivo no ha indicado si está protegido con contraseña, así que no se ha leído nada.&lt;br&gt;Se ha cerrado la conexión. Vuelva a conectarse.&lt;br&gt;Si el problema persiste, marque &lt;b&gt;Desactivar lectura/escritura rápida&lt;/b&gt; en &lt;b&gt;Configuración&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>This logger is recording. Its settings are shown read-only: it can be neither configured nor started.</source>
        <translation>Este registrador está registrando. Su configuración se muestra solo para lectura: no se puede configurar ni iniciar.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>This logger has finished recording. Its settings are shown read-only.</source>
        <translation>Este registrador ha terminado de registrar. Su configuración se muestra solo para lectura.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Desconocido (%1)</translation>
    </message>
    <message>
        <source>Minimum temperature</source>
        <translation>Temperatura mínima</translation>
    </message>
    <message>
        <source>Maximum temperature</source>
        <translation>Temperatura máxima</translation>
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
        <translation>%1: la respuesta del dispositivo «%2» no es un número; se muestra como %3</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>%1: the device holds %2; shown as %3</source>
        <translation>%1: el dispositivo contiene %2; se muestra como %3</translation>
    </message>
    <message>
        <source>Started now, the device records with the settings it holds, not with your modifications. &quot;Write and Start&quot; writes them first and starts only if they were all written.</source>
        <translation>Si se inicia ahora, el dispositivo registra con la configuración que contiene, no con sus modificaciones. «Escribir e iniciar» las escribe primero y solo inicia si se han escrito todas.</translation>
    </message>
    <message>
        <source>Write and Start</source>
        <translation>Escribir e iniciar</translation>
    </message>
    <message>
        <source>The device was not started, because the write did not complete.</source>
        <translation>El dispositivo no se ha iniciado porque la escritura no se completó.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Recording started on %1 at %2</source>
        <translation>Registro iniciado en %1 a las %2</translation>
    </message>
    <message>
        <source>Logger started</source>
        <translation>Registrador iniciado</translation>
    </message>
    <message>
        <source>Start failed</source>
        <translation>Error al iniciar</translation>
    </message>
    <message>
        <source>The logger answered: %1</source>
        <translation>El registrador respondió: %1</translation>
    </message>
    <message>
        <source>Start failed: %1</source>
        <translation>Error al iniciar: %1</translation>
    </message>
    <message>
        <source>Start failed: software START is disabled</source>
        <translation>Error al iniciar: el START por software está desactivado</translation>
    </message>
    <message>
        <source>The logger was disconnected during the start.
Whether it started is unknown: plug it in again to see its state.</source>
        <translation>El registrador se desconectó durante el inicio.
No se sabe si se ha iniciado: vuelva a enchufarlo para ver su estado.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the write.
Your settings are kept: write them again once it is reconnected.</source>
        <translation>El registrador se desconectó durante la escritura.
Su configuración se conserva: vuelva a escribirla cuando esté conectado de nuevo.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Write incomplete: these report texts were not written to the device: %1.&lt;br&gt;Everything else was written. Please retry the Write operation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Escritura incompleta: estos textos del informe no se escribieron en el dispositivo: %1.&lt;br&gt;Todo lo demás se ha escrito. Repita la operación de escritura.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Write incomplete</source>
        <translation>Escritura incompleta</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Shipment type</source>
        <translation>Tipo de envío</translation>
    </message>
    <message>
        <source>Write to device</source>
        <translation>Escribir en el dispositivo</translation>
    </message>
    <message>
        <source>&lt;p&gt;The device holds values that the panels cannot show exactly or could not read:&lt;/p&gt;%1&lt;p&gt;Writing replaces them with the values shown. Do you wish to write?&lt;/p&gt;</source>
        <translation>&lt;p&gt;El dispositivo contiene valores que los paneles no pueden mostrar con exactitud o que no se han podido leer:&lt;/p&gt;%1&lt;p&gt;Al escribir, se sustituyen por los valores mostrados. ¿Desea escribir?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sa&amp;mpling time</source>
        <translation>Intervalo de m&amp;uestreo</translation>
    </message>
    <message>
        <source>Start de&amp;lay</source>
        <translation>Retardo &amp;de inicio</translation>
    </message>
    <message>
        <source>&amp;Operating temperature range</source>
        <translation>Rango de temperatura de &amp;funcionamiento</translation>
    </message>
    <message>
        <source>Mi&amp;nimum (°C):</source>
        <translation>&amp;Mínima (°C):</translation>
    </message>
    <message>
        <source>Ma&amp;ximum (°C):</source>
        <translation>Má&amp;xima (°C):</translation>
    </message>
    <message>
        <source>Disable changes via &amp;button</source>
        <translation>Desacti&amp;var los cambios mediante el botón</translation>
    </message>
    <message>
        <source>&amp;Advanced Options</source>
        <translation>&amp;Opciones avanzadas</translation>
    </message>
    <message>
        <source>S&amp;ender:</source>
        <translation>&amp;Remitente:</translation>
    </message>
    <message>
        <source>Reci&amp;pient:</source>
        <translation>De&amp;stinatario:</translation>
    </message>
    <message>
        <source>&amp;Information:</source>
        <translation>I&amp;nformación:</translation>
    </message>
    <message>
        <source>Barcode on lo&amp;gger:</source>
        <translation>Código de &amp;barras del registrador:</translation>
    </message>
    <message>
        <source>Shipment t&amp;ype:</source>
        <translation>&amp;Tipo de envío:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Escribir</translation>
    </message>
    <message>
        <source>&amp;Defaut preset    </source>
        <translation>&amp;Preajuste predeterminado    </translation>
    </message>
    <message>
        <source>&amp;Start  </source>
        <translation>&amp;Iniciar  </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Save all to preset</source>
        <translation>&amp;Guardar todo en un preajuste</translation>
    </message>
    <message>
        <source>&amp;Load from preset</source>
        <translation>Cargar &amp;desde un preajuste</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>Ayuda &amp;en línea</translation>
    </message>
    <message>
        <source>&amp;Quickstart guide</source>
        <translation>&amp;Guía de inicio rápido</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Change the time zone of the device</source>
        <translation>Cambiar la zona horaria del dispositivo</translation>
    </message>
    <message>
        <source>Time Zone Editor</source>
        <translation>Editor de zona horaria</translation>
    </message>
    <message>
        <source>Dis&amp;connect</source>
        <translation>Des&amp;conectar</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historial...</translation>
    </message>
    <message>
        <source>The security policies ask for a password, but no password is set.
Do you wish to write without a password?</source>
        <translation>Las políticas de seguridad piden una contraseña, pero no se ha establecido ninguna.
¿Desea escribir sin contraseña?</translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation>Desbloquear dispositivo</translation>
    </message>
    <message>
        <source>Failed while trying to unlock device.</source>
        <translation>Error al intentar desbloquear el dispositivo.</translation>
    </message>
    <message>
        <source>Verifying the settings on the device</source>
        <translation>Verificando los ajustes en el dispositivo</translation>
    </message>
    <message>
        <source>Write successful and verified</source>
        <translation>Escritura completada y verificada</translation>
    </message>
    <message>
        <source>Write not verified: the device holds other values</source>
        <translation>Escritura no verificada: el dispositivo contiene otros valores</translation>
    </message>
    <message>
        <source>%1: written &quot;%2&quot;, found &quot;%3&quot;</source>
        <translation>%1: escrito «%2», encontrado «%3»</translation>
    </message>
    <message>
        <source>Write not verified</source>
        <translation>Escritura no verificada</translation>
    </message>
    <message>
        <source>The settings were written, but reading them back shows other values on the device:</source>
        <translation>Los ajustes se escribieron, pero al volver a leerlos el dispositivo muestra otros valores:</translation>
    </message>
    <message>
        <source>Please retry the Write operation.</source>
        <translation>Repita la operación de escritura.</translation>
    </message>
    <message>
        <source>Write not verified: reading back failed</source>
        <translation>Escritura no verificada: la relectura falló</translation>
    </message>
    <message>
        <source>The settings were written, but reading them back failed, so they are not verified.
Please retry the Write operation.</source>
        <translation>Los ajustes se escribieron, pero no se pudieron volver a leer, por lo que no están verificados.
Repita la operación de escritura.</translation>
    </message>
    <message>
        <source>The configuration records cannot be opened, so this was not recorded: %1</source>
        <translation>No se puede abrir el registro de configuraciones, por lo que esto no se ha registrado: %1</translation>
    </message>
    <message>
        <source>The configuration record could not be stored yet: %1
It is kept and stored as soon as possible; it is lost if the program ends before.</source>
        <translation>El registro de configuración aún no se ha podido guardar: %1
Se conserva y se guardará en cuanto sea posible; se perderá si el programa termina antes.</translation>
    </message>
    <message>
        <source>The configuration record could not be kept: %1</source>
        <translation>No se ha podido conservar el registro de configuración: %1</translation>
    </message>
    <message>
        <source>Records waiting for the records server: %1</source>
        <translation>Registros a la espera del servidor de registros: %1</translation>
    </message>
    <message>
        <source>Configuration records</source>
        <translation>Registros de configuración</translation>
    </message>
    <message>
        <source>Save &amp;certificate...</source>
        <translation>Guardar &amp;certificado...</translation>
    </message>
    <message>
        <source>Write refused: the reference time is beyond the logger&apos;s clock</source>
        <translation>Escritura rechazada: la hora de referencia supera el reloj del registrador</translation>
    </message>
    <message>
        <source>Write successful and verified; not checkable by read-back: %1</source>
        <translation>Escritura completada y verificada; no comprobable por relectura: %1</translation>
    </message>
    <message>
        <source>Unable to fetch date and time from %1. %2.</source>
        <translation>No se pueden obtener la fecha y la hora de %1. %2.</translation>
    </message>
    <message>
        <source>Locked logger attached</source>
        <translation>Registrador bloqueado conectado</translation>
    </message>
    <message>
        <source>A locked logger was attached: unlock it to see whether it is the one you were editing.
Do you wish to unlock it?</source>
        <translation>Se ha conectado un registrador bloqueado: desbloquéelo para ver si es el que estaba editando.
¿Desea desbloquearlo?</translation>
    </message>
    <message>
        <source>The record that this write began was not stored first: had the program ended during the write, nothing would show that the logger may be half-written.</source>
        <translation>El registro del inicio de esta escritura no se guardó antes: si el programa hubiera terminado durante la escritura, nada mostraría que el registrador puede haber quedado a medio escribir.</translation>
    </message>
    <message>
        <source>The last write to this logger did not complete: write it again before starting.</source>
        <translation>La última escritura en este registrador no se completó: vuelva a escribirlo antes de iniciarlo.</translation>
    </message>
    <message>
        <source>Do you wish to start it all the same?</source>
        <translation>¿Desea iniciarlo de todos modos?</translation>
    </message>
    <message>
        <source>&lt;p&gt;The device was read again before the start, to record what it holds, and the read failed, so it was not started.&lt;br&gt;Please retry the Start operation.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El dispositivo se volvió a leer antes del inicio, para registrar qué contiene, y la lectura falló, así que no se inició.&lt;br&gt;Repita la operación de inicio.&lt;br&gt;Si el problema persiste, marque &lt;b&gt;Desactivar lectura/escritura rápida&lt;/b&gt; en &lt;b&gt;Configuración&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Not started: the last write did not complete</source>
        <translation>No iniciado: la última escritura no se completó</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Password protected device</source>
        <translation>Dispositivo protegido con contraseña</translation>
    </message>
    <message>
        <source>This device is password protected. Please unlock it to continue:</source>
        <translation>Este dispositivo está protegido con contraseña. Desbloquéelo para continuar:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Más...</translation>
    </message>
    <message>
        <source>Logger Information</source>
        <translation>Información del registrador</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>Remitente:</translation>
    </message>
    <message>
        <source>Recipient:</source>
        <translation>Destinatario:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Información:</translation>
    </message>
    <message>
        <source>Less...</source>
        <translation>Menos...</translation>
    </message>
    <message>
        <source>The device is in the IDLE state.
After unlocking, it will be configurable with this tool.</source>
        <translation>El dispositivo está en el estado IDLE.
Tras desbloquearlo, podrá configurarse con esta herramienta.</translation>
    </message>
    <message>
        <source>The device is in the FINISHED state.
After unlocking, the measurement reports will become available.</source>
        <translation>El dispositivo está en el estado FINISHED.
Tras desbloquearlo, los informes de medición estarán disponibles.</translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation>Desbloquear dispositivo</translation>
    </message>
    <message>
        <source>Failed while trying to unlock device.</source>
        <translation>Error al intentar desbloquear el dispositivo.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Contraseña incorrecta.</translation>
    </message>
</context>
<context>
    <name>PasswordSource</name>
    <message>
        <source>The password file %1 cannot be read: %2.</source>
        <translation>No se puede leer el archivo de contraseña %1: %2.</translation>
    </message>
    <message>
        <source>The password file %1 is no regular file.</source>
        <translation>El archivo de contraseña %1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>The password file %1 may be read or changed by every user of this computer; make it yours alone (chmod 600).</source>
        <translation>Cualquier usuario de este ordenador puede leer o cambiar el archivo de contraseña %1; hágalo solo suyo (chmod 600).</translation>
    </message>
    <message>
        <source>The password file %1 is too large for a password.</source>
        <translation>El archivo de contraseña %1 es demasiado grande para una contraseña.</translation>
    </message>
    <message>
        <source>The password file %1 may be read by its group.</source>
        <translation>El grupo del archivo de contraseña %1 puede leerlo.</translation>
    </message>
</context>
<context>
    <name>PresetInput</name>
    <message>
        <source>The preset %1 cannot be used: %2.</source>
        <translation>No se puede usar el preajuste %1: %2.</translation>
    </message>
    <message>
        <source>The preset %1 has the old format 1.0, which has no checksum: damage to it cannot be noticed.</source>
        <translation>El preajuste %1 tiene el formato antiguo 1.0, sin suma de control: no se puede notar si está dañado.</translation>
    </message>
    <message>
        <source>--set does not take the password, which every user could read on the command line; put it into the preset.</source>
        <translation>--set no admite la contraseña, que cualquier usuario podría leer en la línea de comandos; póngala en el preajuste.</translation>
    </message>
    <message>
        <source>--set takes KEY=VALUE, not &quot;%1&quot;.</source>
        <translation>--set admite CLAVE=VALOR, no «%1».</translation>
    </message>
    <message>
        <source>--set: &quot;%1&quot; is no preset key. The keys are: %2.</source>
        <translation>--set: «%1» no es una clave de preajuste. Las claves son: %2.</translation>
    </message>
    <message>
        <source>--set %1=%2: %1 takes %3.</source>
        <translation>--set %1=%2: %1 admite %3.</translation>
    </message>
    <message>
        <source>degrees Celsius, such as 2, -30 or 8.5</source>
        <translation>grados Celsius, como 2, -30 o 8.5</translation>
    </message>
    <message>
        <source>seconds in whole minutes from 60 to 57600, such as 900</source>
        <translation>segundos en minutos enteros de 60 a 57600, como 900</translation>
    </message>
    <message>
        <source>Air, Land, Sea, or nothing for no shipment type</source>
        <translation>Air, Land, Sea, o nada para ningún tipo de envío</translation>
    </message>
    <message>
        <source>1 (on) or 0 (off)</source>
        <translation>1 (activado) o 0 (desactivado)</translation>
    </message>
    <message>
        <source>the policies word, a number from 0 to 65535</source>
        <translation>la palabra de directivas, un número de 0 a 65535</translation>
    </message>
    <message>
        <source>a date as hh:mm:ss dd/MM/yyyy on the logger&apos;s clock, such as 08:00:00 24/12/2026</source>
        <translation>una fecha como hh:mm:ss dd/MM/yyyy en el reloj del registrador, como 08:00:00 24/12/2026</translation>
    </message>
    <message>
        <source>whole minutes from 1 to 960</source>
        <translation>minutos enteros de 1 a 960</translation>
    </message>
    <message>
        <source>The preset&apos;s sampling time (%1 = %2 s) is none the tool writes: %3.</source>
        <translation>El intervalo de muestreo del preajuste (%1 = %2 s) no es uno que la herramienta escriba: %3.</translation>
    </message>
    <message>
        <source>The preset&apos;s start delay (%1 = %2 s) is none the tool writes: %3.</source>
        <translation>El retardo de inicio del preajuste (%1 = %2 s) no es uno que la herramienta escriba: %3.</translation>
    </message>
    <message>
        <source>The %1 text goes out as the logger can hold it: &quot;%2&quot;.</source>
        <translation>El texto %1 se envía tal como el registrador puede guardarlo: «%2».</translation>
    </message>
    <message>
        <source>The preset&apos;s temperature range (%1 = %2, %3 = %4) is none the tool writes: hundredths of a degree, the minimum from %5 to %6 °C, the maximum from %7 to %8 °C.</source>
        <translation>El rango de temperatura del preajuste (%1 = %2, %3 = %4) no es uno que la herramienta escriba: centésimas de grado, el mínimo de %5 a %6 °C, el máximo de %7 a %8 °C.</translation>
    </message>
    <message>
        <source>The preset&apos;s temperature range (%1 to %2 °C) is narrower than one degree.</source>
        <translation>El rango de temperatura del preajuste (%1 a %2 °C) es menor de un grado.</translation>
    </message>
</context>
<context>
    <name>ReadVerb</name>
    <message>
        <source>the configuration of loggers</source>
        <translation>la configuración de los registradores</translation>
    </message>
</context>
<context>
    <name>RecordBook</name>
    <message>
        <source>The configuration records are not open.</source>
        <translation>Los registros de configuración no están abiertos.</translation>
    </message>
</context>
<context>
    <name>RecordComparisonModel</name>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>As read</source>
        <translation>Tal como se leyó</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Tal como se escribió</translation>
    </message>
    <message>
        <source>Read back</source>
        <translation>Releído</translation>
    </message>
</context>
<context>
    <name>RecordCsv</name>
    <message>
        <source>The records could not be written: %1</source>
        <translation>No se pudieron escribir los registros: %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>RecordDatabase</name>
    <message>
        <source>The SQLite driver of Qt is not installed (package libqt5sql5-sqlite).</source>
        <translation>El controlador SQLite de Qt no está instalado (paquete libqt5sql5-sqlite).</translation>
    </message>
    <message>
        <source>The PostgreSQL driver of Qt is not installed (package libqt5sql5-psql).</source>
        <translation>El controlador PostgreSQL de Qt no está instalado (paquete libqt5sql5-psql).</translation>
    </message>
    <message>
        <source>The tool cannot connect to the records server %1: %2</source>
        <translation>La herramienta no puede conectarse al servidor de registros %1: %2</translation>
    </message>
    <message>
        <source>The records server %1 reported an error: %2</source>
        <translation>El servidor de registros %1 informó de un error: %2</translation>
    </message>
    <message>
        <source>The records database %1 is locked by another program.</source>
        <translation>La base de datos de registros %1 está bloqueada por otro programa.</translation>
    </message>
    <message>
        <source>The disk holding the records database %1 is full.</source>
        <translation>El disco que contiene la base de datos de registros %1 está lleno.</translation>
    </message>
    <message>
        <source>The records database %1 is damaged or not a records database: %2</source>
        <translation>La base de datos de registros %1 está dañada o no es una base de datos de registros: %2</translation>
    </message>
    <message>
        <source>The records database %1 cannot be written: %2</source>
        <translation>No se puede escribir en la base de datos de registros %1: %2</translation>
    </message>
    <message>
        <source>The records database %1 reported an error: %2</source>
        <translation>La base de datos de registros %1 informó de un error: %2</translation>
    </message>
    <message>
        <source>%1 is not a records database.</source>
        <translation>%1 no es una base de datos de registros.</translation>
    </message>
    <message>
        <source>The records database %1 was written by a newer version of the tool.</source>
        <translation>La base de datos de registros %1 fue escrita por una versión más reciente de la herramienta.</translation>
    </message>
    <message>
        <source>The records server %1 has no configuration records table: set it up with %2 (%3).</source>
        <translation>El servidor de registros %1 no tiene la tabla de registros de configuración: configúrela con %2 (%3).</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message numerus="yes">
        <source>%n record(s) have not reached the records server yet (%1); those in the local outbox go with a later run.</source>
        <translation>
            <numerusform>%n registro aún no ha llegado al servidor de registros (%1); los de la bandeja de salida local se envían en una ejecución posterior.</numerusform>
            <numerusform>%n registros aún no han llegado al servidor de registros (%1); los de la bandeja de salida local se envían en una ejecución posterior.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be stored and are lost: %1</source>
        <translation>
            <numerusform>%n registro no se pudo guardar y se ha perdido: %1</numerusform>
            <numerusform>%n registros no se pudieron guardar y se han perdido: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordOutbox</name>
    <message>
        <source>A record waiting for the server is damaged (waiting entry %1).</source>
        <translation>Un registro que espera al servidor está dañado (entrada en espera %1).</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>The records database is damaged: %1</source>
        <translation>La base de datos de registros está dañada: %1</translation>
    </message>
    <message>
        <source>The protection of the records against changes was removed (trigger %1 is missing).</source>
        <translation>Se eliminó la protección de los registros contra cambios (falta el disparador %1).</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Default Preset</source>
        <translation>Preajuste predeterminado</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Device Time Configuration</source>
        <translation>Configuración de la hora del dispositivo</translation>
    </message>
    <message>
        <source>Enable/disable Time Zone Editor functinality.</source>
        <translation>Activa o desactiva el editor de zona horaria.</translation>
    </message>
    <message>
        <source>Enforce use of time server</source>
        <translation>Forzar el uso del servidor de hora</translation>
    </message>
    <message>
        <source>Fetch time reference from time server instead of using local computer time.</source>
        <translation>Obtiene la hora de referencia del servidor de hora en lugar de usar la hora local del ordenador.</translation>
    </message>
    <message>
        <source>Fetch time reference from multiple servers. Using single servers is disencouraged, as they may send slightly outdated references.</source>
        <translation>Obtiene la hora de referencia de varios servidores. No se recomienda usar un único servidor, ya que puede enviar una referencia ligeramente desfasada.</translation>
    </message>
    <message>
        <source>General Device Settings</source>
        <translation>Ajustes generales del dispositivo</translation>
    </message>
    <message>
        <source>Disables the standard fast Read/Write. Recommended if the computer is facing issues during Read/Write operations to the device.</source>
        <translation>Desactiva la lectura/escritura rápida estándar. Recomendado si el ordenador tiene problemas al leer o escribir en el dispositivo.</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Select preset</source>
        <translation>Seleccionar un preajuste</translation>
    </message>
    <message>
        <source>&amp;Preset file:</source>
        <translation>&amp;Archivo de preajuste:</translation>
    </message>
    <message>
        <source>Choose the default preset file</source>
        <translation>Elegir el archivo del preajuste predeterminado</translation>
    </message>
    <message>
        <source>Choose preset file</source>
        <translation>Elegir archivo de preajuste</translation>
    </message>
    <message>
        <source>&amp;Enable preset</source>
        <translation>Activar &amp;preajuste</translation>
    </message>
    <message>
        <source>Application &amp;font size:</source>
        <translation>&amp;Tamaño de letra de la aplicación:</translation>
    </message>
    <message>
        <source>Application &amp;language:</source>
        <translation>&amp;Idioma de la aplicación:</translation>
    </message>
    <message>
        <source>Time &amp;Server (NTP):</source>
        <translation>&amp;Servidor de hora (NTP):</translation>
    </message>
    <message>
        <source>&amp;Disable Time Configuration</source>
        <translation>&amp;Desactivar la configuración de la hora</translation>
    </message>
    <message>
        <source>Use &amp;multiple time servers (recommended)</source>
        <translation>&amp;Usar varios servidores de hora (recomendado)</translation>
    </message>
    <message>
        <source>Disable fast &amp;Read/Write (recommended for slower computers)</source>
        <translation>Desactivar &amp;lectura/escritura rápida (recomendado para ordenadores lentos)</translation>
    </message>
    <message>
        <source>&amp;Verify after writing</source>
        <translation>&amp;Verificar tras escribir</translation>
    </message>
    <message>
        <source>Reads the settings back from the logger after every write and compares them with what was written. Off, a write only sends them.</source>
        <translation>Vuelve a leer los ajustes del registrador después de cada escritura y los compara con lo escrito. Desactivado, la escritura solo los envía.</translation>
    </message>
    <message>
        <source>Configuration Records</source>
        <translation>Registros de configuración</translation>
    </message>
    <message>
        <source>Every write, verification and start is recorded in vlrecords.db beside the settings file. With a records server, the records wait there until the server can be reached.</source>
        <translation>Cada escritura, verificación e inicio se registra en vlrecords.db, junto al archivo de ajustes. Con un servidor de registros, los registros esperan allí hasta que el servidor esté accesible.</translation>
    </message>
    <message>
        <source>Use a records server for several s&amp;tations (PostgreSQL)</source>
        <translation>Usar un servidor de registros para varios &amp;equipos (PostgreSQL)</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>Puert&amp;o:</translation>
    </message>
    <message>
        <source>Data&amp;base:</source>
        <translation>&amp;Base de datos:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>Usua&amp;rio:</translation>
    </message>
    <message>
        <source>The server&apos;s password is never kept in the settings: PostgreSQL reads it from its own password file (~/.pgpass, or the file PGPASSFILE names).</source>
        <translation>La contraseña del servidor nunca se guarda en los ajustes: PostgreSQL la lee de su propio archivo de contraseñas (~/.pgpass, o el archivo que indique PGPASSFILE).</translation>
    </message>
    <message>
        <source>Configuration Certificates</source>
        <translation>Certificados de configuración</translation>
    </message>
    <message>
        <source>The certificates name the operator and the site as the person and place that configured the loggers, beside a line for the signature.</source>
        <translation>Los certificados indican el operador y la sede como la persona y el lugar que configuraron los registradores, junto a una línea para la firma.</translation>
    </message>
    <message>
        <source>Operator&apos;s &amp;name:</source>
        <translation>&amp;Nombre del operador:</translation>
    </message>
    <message>
        <source>The name printed as the operator&apos;s on the certificates. Left empty, the full name of your account.</source>
        <translation>El nombre que los certificados imprimen como el del operador. Si se deja vacío, el nombre completo de su cuenta.</translation>
    </message>
    <message>
        <source>S&amp;ite or company:</source>
        <translation>Sede o e&amp;mpresa:</translation>
    </message>
    <message>
        <source>The site or company of this station, as the certificates print it.</source>
        <translation>La sede o empresa de este puesto, tal como la imprimen los certificados.</translation>
    </message>
</context>
<context>
    <name>StartVerb</name>
    <message>
        <source>Start a logger whose last write, as the station&apos;s records tell, did not complete (failed, cancelled, unplugged, killed, or read back otherwise) all the same; without it such a logger is not started (exit status 1).</source>
        <translation>Inicia de todos modos un registrador cuya última escritura, según los registros del puesto, no se completó (fallida, cancelada, desconectado, programa terminado o releída distinta); sin ella, tal registrador no se inicia (estado de salida 1).</translation>
    </message>
    <message>
        <source>start the recording</source>
        <translation>inicia la grabación</translation>
    </message>
</context>
<context>
    <name>TimeManager</name>
    <message>
        <source>No time server answered</source>
        <translation>Ningún servidor de hora respondió</translation>
    </message>
    <message>
        <source>The time servers disagree</source>
        <translation>Los servidores de hora no coinciden</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time Zone Editor</source>
        <translation>Editor de zona horaria</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Hora de referencia</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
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
        <translation>Hora local:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Fecha/hora actual:</translation>
    </message>
    <message>
        <source>Updated date/time:</source>
        <translation>Nueva fecha/hora:</translation>
    </message>
    <message>
        <source> (Time Zone Unknown)</source>
        <translation> (zona horaria desconocida)</translation>
    </message>
    <message>
        <source>Server pool</source>
        <translation>Varios servidores de hora</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Are you sure you want to change the device&apos;s time setting?</source>
        <translation>¿Está seguro de que desea cambiar la configuración de la hora del dispositivo?</translation>
    </message>
    <message>
        <source>&amp;Set to:</source>
        <translation>&amp;Nueva zona horaria:</translation>
    </message>
</context>
<context>
    <name>VelmoraCli</name>
    <message>
        <source>&quot;velmora-cli --help&quot; lists the commands and their options.</source>
        <translation>«velmora-cli --help» muestra los comandos y sus opciones.</translation>
    </message>
    <message>
        <source>The settings cannot be read (%1); the defaults apply.</source>
        <translation>No se puede leer la configuración (%1); se aplican los valores predeterminados.</translation>
    </message>
    <message>
        <source>The output cannot be written.</source>
        <translation>No se puede escribir la salida.</translation>
    </message>
    <message>
        <source>The configuration records cannot be opened: %1</source>
        <translation>No se pueden abrir los registros de configuración: %1</translation>
    </message>
    <message>
        <source>The preset&apos;s time zone &quot;%1&quot; is none the tool knows.</source>
        <translation>La herramienta no conoce la zona horaria «%1» del preajuste.</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>número de serie %1</translation>
    </message>
    <message>
        <source>No logger is attached.</source>
        <translation>No hay ningún registrador conectado.</translation>
    </message>
    <message>
        <source>Several loggers are attached (%1): name one with --port or --serial, or give --all.</source>
        <translation>Hay varios registradores conectados (%1): indique uno con --port o --serial, o dé --all.</translation>
    </message>
    <message>
        <source>the time server pool</source>
        <translation>el grupo de servidores de hora</translation>
    </message>
    <message>
        <source>Fetching the time from %1...</source>
        <translation>Obteniendo la hora de %1...</translation>
    </message>
    <message>
        <source>No answer from %1: the loggers&apos; clocks and time zones are not set, and the records use this computer&apos;s clock.</source>
        <translation>Sin respuesta de %1: no se ajustan los relojes ni las zonas horarias de los registradores, y los registros usan el reloj de este ordenador.</translation>
    </message>
    <message>
        <source>Starting cannot be undone, so it is asked first, and there is no terminal to ask: give --yes to start without asking.</source>
        <translation>El inicio no se puede deshacer, así que se pregunta antes, y no hay terminal al que preguntar: dé --yes para iniciar sin preguntar.</translation>
    </message>
    <message>
        <source>The configuration records cannot be kept: %1. The loggers are configured all the same.</source>
        <translation>No se pueden guardar los registros de configuración: %1. Los registradores se configuran de todos modos.</translation>
    </message>
    <message>
        <source>The preset&apos;s time zone %1 is not written, as the clocks are not set.</source>
        <translation>La zona horaria %1 del preajuste no se escribe, ya que no se ajustan los relojes.</translation>
    </message>
    <message>
        <source>%1 (%2): the loggers&apos; clocks and time zones are not set, and the records use this computer&apos;s clock.</source>
        <translation>%1 (%2): no se ajustan los relojes ni las zonas horarias de los registradores, y los registros usan el reloj de este ordenador.</translation>
    </message>
    <message>
        <source>%1 is the logger %2 again: it is worked on once.</source>
        <translation>%1 es otra vez el registrador %2: se trata una sola vez.</translation>
    </message>
</context>
<context>
    <name>VelmoraInterface</name>
    <message>
        <source>I/O error when reading %1: %2</source>
        <translation>Error de E/S al leer %1: %2</translation>
    </message>
</context>
<context>
    <name>VerifyVerb</name>
    <message>
        <source>compare loggers with a preset, without writing</source>
        <translation>compara los registradores con un preajuste, sin escribir</translation>
    </message>
</context>
<context>
    <name>WriteVerb</name>
    <message>
        <source>Do not read the configuration back after writing.</source>
        <translation>No vuelve a leer la configuración tras escribirla.</translation>
    </message>
    <message>
        <source>Start each logger once its write verified; a logger whose write did not verify is never started.</source>
        <translation>Inicia cada registrador en cuanto se verifica su escritura; uno cuya escritura no se verificó nunca se inicia.</translation>
    </message>
    <message>
        <source>write a preset to loggers, read it back and compare (--start: then start them)</source>
        <translation>escribe un preajuste en los registradores, lo relee y lo compara (--start: luego los inicia)</translation>
    </message>
    <message>
        <source>--start starts a logger only after its write verified; it cannot go with --no-verify.</source>
        <translation>--start solo inicia un registrador cuya escritura se verificó; no puede ir con --no-verify.</translation>
    </message>
    <message>
        <source>--yes answers the start question; it goes with --start.</source>
        <translation>--yes responde a la pregunta de inicio; va con --start.</translation>
    </message>
</context>
<context>
    <name>WriteVerification</name>
    <message>
        <source>Minimum temperature</source>
        <translation>Temperatura mínima</translation>
    </message>
    <message>
        <source>Maximum temperature</source>
        <translation>Temperatura máxima</translation>
    </message>
    <message>
        <source>Sampling time</source>
        <translation>Intervalo de muestreo</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Retardo de inicio</translation>
    </message>
    <message>
        <source>Button lock</source>
        <translation>Bloqueo del botón</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Shipment type</source>
        <translation>Tipo de envío</translation>
    </message>
    <message>
        <source>Security and START/STOP policies</source>
        <translation>Políticas de seguridad y de START/STOP</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Automatic START</source>
        <translation>START automático</translation>
    </message>
    <message>
        <source>Automatic STOP</source>
        <translation>STOP automático</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Prepares a Velmora USB temperature data logger for a shipment: reads and sets its configuration, report texts and clock, and starts the recording.</source>
        <translation>Prepara un registrador de datos de temperatura USB Velmora para un envío: lee y ajusta su configuración, los textos del informe y el reloj, e inicia el registro.</translation>
    </message>
    <message>
        <source>Print the diagnostic log as well.</source>
        <translation>Mostrar también el registro de diagnóstico.</translation>
    </message>
</context>
</TS>
