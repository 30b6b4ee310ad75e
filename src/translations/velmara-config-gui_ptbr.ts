<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AdvancedOptionsDialog</name>
    <message>
        <source>Advanced Options</source>
        <translation>Opções avançadas</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;em&gt;Hover the mouse over any item for more information.&lt;/em&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;em&gt;Passe o mouse sobre qualquer item para obter mais informações.&lt;/em&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>&lt;p&gt;Prevent physical button from changing SAMPLE TIME and TEMPERATURE MONITORING RANGE configurations.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Impede que o botão físico altere as configurações de INTERVALO DE AMOSTRAGEM e FAIXA DE MONITORAMENTO DE TEMPERATURA.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Requires password to perform any configuration via software tool.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Exige senha para realizar qualquer configuração pelo software.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Require password for software configuration</source>
        <translation>Exigir senha para a configuração pelo software</translation>
    </message>
    <message>
        <source>&lt;p&gt;Upon USB connection in the DONE state, device will automatically appear as a USB thumb drive containing the reports.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao ser conectado via USB no estado DONE, o dispositivo aparecerá automaticamente como um pen drive com os relatórios.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not require password to view reports</source>
        <translation>Não exigir senha para visualizar os relatórios</translation>
    </message>
    <message>
        <source>&lt;p&gt;Upon USB connection in the DONE state, the device will require the password only &lt;b&gt;once&lt;/b&gt; to generate the reports. The device must be unlocked using this tool. After unlocking, it will &lt;b&gt;always&lt;/b&gt; appear as a USB thumb drive with the reports.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ao ser conectado via USB no estado DONE, o dispositivo solicitará a senha apenas &lt;b&gt;uma vez&lt;/b&gt; para gerar os relatórios. O dispositivo deve ser desbloqueado com esta ferramenta. Após o desbloqueio, ele aparecerá &lt;b&gt;sempre&lt;/b&gt; como um pen drive com os relatórios.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Require password only to access report for the first time</source>
        <translation>Exigir senha apenas no primeiro acesso aos relatórios</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Upon &lt;span style=&quot; font-weight:600;&quot;&gt;every&lt;/span&gt; USB connection in the DONE state, the device will require the password to display the reports. The device must be unlocked using this tool. After unlocking, it will appear as a USB thumb drive with the reports until it is disconnected.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A &lt;span style=&quot; font-weight:600;&quot;&gt;cada&lt;/span&gt; conexão USB no estado DONE, o dispositivo solicitará a senha para exibir os relatórios. O dispositivo deve ser desbloqueado com esta ferramenta. Após o desbloqueio, ele aparecerá como um pen drive com os relatórios até ser desconectado.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Require password always when accessing reports</source>
        <translation>Sempre exigir senha ao acessar os relatórios</translation>
    </message>
    <message>
        <source>Start &amp;&amp; Stop Policies</source>
        <translation>Políticas de início &amp;&amp; parada</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allow the START of the device (entering RECORDING mode) via the &lt;span style=&quot; font-weight:600;&quot;&gt;Multifunction Button &lt;/span&gt;(i.e., via two &lt;span style=&quot; font-style:italic;&quot;&gt;5 second clicks&lt;/span&gt;, or via 12 short clicks).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permite o START do dispositivo (entrada no modo RECORDING) pelo &lt;span style=&quot; font-weight:600;&quot;&gt;botão multifunção &lt;/span&gt;(ou seja, com dois &lt;span style=&quot; font-style:italic;&quot;&gt;toques de 5 segundos&lt;/span&gt; ou com 12 toques curtos).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow START via physical button</source>
        <translation>Permitir o START pelo botão físico</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allows the logger to be placed in RECORDING mode via this software tool.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permite colocar o registrador no modo RECORDING por meio desta ferramenta de software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow START via software tool</source>
        <translation>Permitir o START pela ferramenta de software</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allow the STOP of the device (entering DONE mode) via the &lt;span style=&quot; font-weight:600;&quot;&gt;Multifunction Button &lt;/span&gt;(i.e., via two &lt;span style=&quot; font-style:italic;&quot;&gt;5 second clicks&lt;/span&gt;, or via 12 short clicks).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permite o STOP do dispositivo (entrada no modo DONE) pelo &lt;span style=&quot; font-weight:600;&quot;&gt;botão multifunção &lt;/span&gt;(ou seja, com dois &lt;span style=&quot; font-style:italic;&quot;&gt;toques de 5 segundos&lt;/span&gt; ou com 12 toques curtos).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow STOP via physical button</source>
        <translation>Permitir o STOP pelo botão físico</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allows a device in the RECORDING state to immediately STOP into the DONE state when attached to an USB port. The &lt;span style=&quot; font-style:italic;&quot;&gt;Velmora Configuration Tool&lt;/span&gt; is &lt;span style=&quot; font-weight:600;&quot;&gt;not&lt;/span&gt; required.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permite que um dispositivo no estado RECORDING execute o STOP imediatamente e passe ao estado DONE ao ser conectado a uma porta USB. A &lt;span style=&quot; font-style:italic;&quot;&gt;Velmora Configuration Tool&lt;/span&gt; &lt;span style=&quot; font-weight:600;&quot;&gt;não&lt;/span&gt; é necessária.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>STOP device immediately when attached to USB port</source>
        <translation>STOP imediato do dispositivo ao ser conectado a uma porta USB</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Device will automatically START on set date. Time zone is the same as configured on the device.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O dispositivo executará o START automaticamente na data definida. O fuso horário é o mesmo configurado no dispositivo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>START automatically on: -</source>
        <translation>START automático em: -</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Device will automatically STOP on set date. Time zone is the same as configured on the device.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O dispositivo executará o STOP automaticamente na data definida. O fuso horário é o mesmo configurado no dispositivo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>STOP automatically on: -</source>
        <translation>STOP automático em: -</translation>
    </message>
    <message>
        <source>Multiuse device options</source>
        <translation>Opções de dispositivo multiuso</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A Multiuse logger can be RESET at &lt;span style=&quot; font-weight:600;&quot;&gt;any&lt;/span&gt; time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Um registrador multiuso pode receber RESET a &lt;span style=&quot; font-weight:600;&quot;&gt;qualquer&lt;/span&gt; momento.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow device RESET at any time</source>
        <translation>Permitir o RESET do dispositivo a qualquer momento</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A Multiuse device can be RESET &lt;span style=&quot; font-weight:600;&quot;&gt;only&lt;/span&gt; in the DONE state (i.e., after measurements have been stopped).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Um dispositivo multiuso pode receber RESET &lt;span style=&quot; font-weight:600;&quot;&gt;apenas&lt;/span&gt; no estado DONE (ou seja, depois que as medições foram interrompidas).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow device RESET only after STOP</source>
        <translation>Permitir o RESET do dispositivo apenas após o STOP</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Changes will take full effect upon disconnecting the Velmora from the USB port.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;As alterações terão efeito completo quando o Velmora for desconectado da porta USB.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Allow device RESET only after reports are generated</source>
        <translation>Permitir o RESET do dispositivo apenas após a geração dos relatórios</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A Multiuse device can be RESET &lt;span style=&quot;font-weight:600;&quot;&gt;only&lt;/span&gt; in the DONE state (i.e., after measurements have been stopped) after viewing the reports at least once.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Um dispositivo multiuso pode receber RESET &lt;span style=&quot;font-weight:600;&quot;&gt;apenas&lt;/span&gt; no estado DONE (ou seja, depois que as medições foram interrompidas) e depois que os relatórios tiverem sido visualizados pelo menos uma vez.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty password field</source>
        <translation>Campo de senha vazio</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please specify a password or disable any options requering it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Informe uma senha ou desative as opções que a exigem.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password too long</source>
        <translation>Senha muito longa</translation>
    </message>
    <message>
        <source>Password may not be larger than %1 characters.
Your input was truncated.</source>
        <translation>A senha não pode ter mais de %1 caracteres.
O texto digitado foi truncado.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>&lt;p&gt;Once a device is password protected, it can only be unlocked with the &lt;b&gt;Velmora Configuration Tool&lt;/b&gt;.&lt;br&gt;Ensure that the customer receiving the logger can install and use this software before shipping a locked &lt;b&gt;Velmora USB&lt;/b&gt;.&lt;br&gt;Furthermore, note that it is &lt;b&gt;not possible&lt;/b&gt; to recover or restore the password of a locked device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Depois que um dispositivo é protegido por senha, ele só pode ser desbloqueado com a &lt;b&gt;Velmora Configuration Tool&lt;/b&gt;.&lt;br&gt;Antes de enviar um &lt;b&gt;Velmora USB&lt;/b&gt; bloqueado, certifique-se de que o cliente que receberá o registrador possa instalar e usar este software.&lt;br&gt;Além disso, observe que &lt;b&gt;não é possível&lt;/b&gt; recuperar ou restaurar a senha de um dispositivo bloqueado.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Invalid START date</source>
        <translation>Data de START inválida</translation>
    </message>
    <message>
        <source>&lt;p&gt;The START date/time must be at least %1 minutes after the current date/time. Please check your settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A data/hora de START deve ser pelo menos %1 minutos posterior à data/hora atual. Verifique suas configurações.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Invalid STOP date</source>
        <translation>Data de STOP inválida</translation>
    </message>
    <message>
        <source>&lt;p&gt;The STOP date/time must be at least %1 minutes after the current date/time. Please check your settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A data/hora de STOP deve ser pelo menos %1 minutos posterior à data/hora atual. Verifique suas configurações.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Invalid START and STOP date</source>
        <translation>Datas de START e STOP inválidas</translation>
    </message>
    <message>
        <source>&lt;p&gt;The STOP date/time must be at least %1 minutes after the START date/time. Please check your settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A data/hora de STOP deve ser pelo menos %1 minutos posterior à data/hora de START. Verifique suas configurações.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No START enabled</source>
        <translation>Nenhuma opção de START ativada</translation>
    </message>
    <message>
        <source>&lt;p&gt;No valid START configuration enabled.&lt;br&gt;Please enable at least &lt;b&gt;one&lt;/b&gt; START option.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nenhuma configuração de START válida está ativada.&lt;br&gt;Ative pelo menos &lt;b&gt;uma&lt;/b&gt; opção de START.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No STOP enabled</source>
        <translation>Nenhuma opção de STOP ativada</translation>
    </message>
    <message>
        <source>&lt;p&gt;No valid STOP configuration enabled.&lt;br&gt;Please enable at least &lt;b&gt;one&lt;/b&gt; STOP option.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nenhuma configuração de STOP válida está ativada.&lt;br&gt;Ative pelo menos &lt;b&gt;uma&lt;/b&gt; opção de STOP.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your current security configuration is &lt;b&gt;valid&lt;/b&gt;.&lt;br&gt; However, it only allows a RESET after the reports are generated, and &lt;em&gt;report generation&lt;/em&gt; is password protected.&lt;br&gt;Please note that, in such configuration, forgetting the device&apos;s password will render it inoperative and non-resettable.&lt;br&gt;Please store its password properly.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sua configuração de segurança atual é &lt;b&gt;válida&lt;/b&gt;.&lt;br&gt; No entanto, ela só permite um RESET após a geração dos relatórios, e a &lt;em&gt;geração de relatórios&lt;/em&gt; é protegida por senha.&lt;br&gt;Observe que, nessa configuração, esquecer a senha do dispositivo o deixará inoperante e não será mais possível fazer o RESET.&lt;br&gt;Guarde a senha em local seguro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>START automatically on: </source>
        <translation>START automático em: </translation>
    </message>
    <message>
        <source>STOP automatically on: </source>
        <translation>STOP automático em: </translation>
    </message>
    <message>
        <source>Select a START Date and Time</source>
        <translation>Selecionar data e hora de START</translation>
    </message>
    <message>
        <source>Select a STOP Date and Time</source>
        <translation>Selecionar data e hora de STOP</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Disable changes via &amp;button</source>
        <translation>&amp;Desativar alterações pelo botão</translation>
    </message>
    <message>
        <source>Require password for software &amp;configuration</source>
        <translation>Exigir senha para a &amp;configuração pelo software</translation>
    </message>
    <message>
        <source>Do &amp;not require password to view reports</source>
        <translation>&amp;Não exigir senha para visualizar os relatórios</translation>
    </message>
    <message>
        <source>Require password only to access report for the &amp;first time</source>
        <translation>Exigir senha &amp;apenas no primeiro acesso aos relatórios</translation>
    </message>
    <message>
        <source>Require password al&amp;ways when accessing reports</source>
        <translation>Sempre &amp;exigir senha ao acessar os relatórios</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Allow &amp;START via physical button</source>
        <translation>&amp;Permitir o START pelo botão físico</translation>
    </message>
    <message>
        <source>Allow START via s&amp;oftware tool</source>
        <translation>Permitir &amp;o START pela ferramenta de software</translation>
    </message>
    <message>
        <source>Allow S&amp;TOP via physical button</source>
        <translation>Permitir o STOP pelo &amp;botão físico</translation>
    </message>
    <message>
        <source>STOP device immediately when attached to &amp;USB port</source>
        <translation>STOP &amp;imediato do dispositivo ao ser conectado a uma porta USB</translation>
    </message>
    <message>
        <source>Choose the START date and time</source>
        <translation>Escolher a data e a hora do START</translation>
    </message>
    <message>
        <source>START date and time</source>
        <translation>Data e hora do START</translation>
    </message>
    <message>
        <source>Choose the STOP date and time</source>
        <translation>Escolher a data e a hora do STOP</translation>
    </message>
    <message>
        <source>STOP date and time</source>
        <translation>Data e hora do STOP</translation>
    </message>
    <message>
        <source>Allow device RESET at any ti&amp;me</source>
        <translation>Permitir o &amp;RESET do dispositivo a qualquer momento</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>write</source>
        <translation>gravação</translation>
    </message>
    <message>
        <source>verification</source>
        <translation>verificação</translation>
    </message>
    <message>
        <source>start</source>
        <translation>início</translation>
    </message>
    <message>
        <source>%1: the record of this %2 could not be kept: %3</source>
        <translation>%1: não foi possível guardar o registro desta %2: %3</translation>
    </message>
    <message>
        <source>Interrupted: each logger stops after the command it is running.</source>
        <translation>Interrompido: cada registrador para após o comando em execução.</translation>
    </message>
    <message>
        <source>Start the recording of %1? It cannot be undone. [y/N] </source>
        <translation>Iniciar a gravação de %1? Isso não pode ser desfeito. [s/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>s</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>The logger refused the password. </source>
        <translation>O registrador recusou a senha. </translation>
    </message>
    <message>
        <source>sender %1</source>
        <translation>remetente %1</translation>
    </message>
    <message>
        <source>Password of the locked logger on %1: </source>
        <translation>Senha do registrador bloqueado em %1: </translation>
    </message>
    <message>
        <source>write&apos;s beginning</source>
        <translation>gravação iniciada</translation>
    </message>
    <message>
        <source>No configuration records are kept for this command.</source>
        <translation>Para este comando não se guardam registros de configuração.</translation>
    </message>
    <message>
        <source>%1: the record that its write began could not be kept (%2): had the program ended during the write, nothing would show that the logger may be half-written.</source>
        <translation>%1: não foi possível guardar o registro do início da sua gravação (%2): se o programa tivesse terminado durante a gravação, nada mostraria que o registrador pode ter ficado gravado pela metade.</translation>
    </message>
    <message>
        <source>Interrupted: each logger stops after the command it is running; the verifications running are finished first, so that their records say what the loggers hold: %1.</source>
        <translation>Interrompido: cada registrador para após o comando em execução; as verificações em andamento são concluídas antes, para que seus registros digam o que os registradores contêm: %1.</translation>
    </message>
    <message>
        <source>Interrupted again: the program ends now, without waiting for the loggers.</source>
        <translation>Interrompido de novo: o programa termina agora, sem esperar pelos registradores.</translation>
    </message>
</context>
<context>
    <name>CertificateVerb</name>
    <message>
        <source>The record, by the number history lists.</source>
        <translation>O registro, pelo número que history lista.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>The PDF file to write.</source>
        <translation>O arquivo PDF a gravar.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>a record as a one-page PDF</source>
        <translation>um registro como PDF de uma página</translation>
    </message>
    <message>
        <source>certificate needs --record ID, the number history lists.</source>
        <translation>certificate precisa de --record ID, o número que history lista.</translation>
    </message>
    <message>
        <source>certificate needs --out FILE.pdf.</source>
        <translation>certificate precisa de --out ARQUIVO.pdf.</translation>
    </message>
</context>
<context>
    <name>ChainReport</name>
    <message>
        <source>The %1 records of station %2 are intact.</source>
        <translation>Os %1 registros da estação %2 estão íntegros.</translation>
    </message>
    <message>
        <source>Record %1 (number %2 of station %3) was changed after it was written.</source>
        <translation>O registro %1 (número %2 da estação %3) foi alterado depois de gravado.</translation>
    </message>
    <message>
        <source>Record number %1 of station %2 was removed; it stood before record %3.</source>
        <translation>O registro número %1 da estação %2 foi removido; ele vinha antes do registro %3.</translation>
    </message>
    <message>
        <source>Records number %1 to %2 of station %3 were removed; they stood before record %4.</source>
        <translation>Os registros de número %1 a %2 da estação %3 foram removidos; eles vinham antes do registro %4.</translation>
    </message>
    <message>
        <source>Record %1 (number %2 of station %3) was inserted: it is not part of the chain.</source>
        <translation>O registro %1 (número %2 da estação %3) foi inserido: ele não faz parte da cadeia.</translation>
    </message>
    <message>
        <source>Record %1 of station %2 does not follow record %3: one of them was changed or inserted.</source>
        <translation>O registro %1 da estação %2 não dá sequência ao registro %3: um dos dois foi alterado ou inserido.</translation>
    </message>
    <message>
        <source>The records of station %1 could not be read: %2</source>
        <translation>Não foi possível ler os registros da estação %1: %2</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 takes no further arguments; options begin with &quot;--&quot;.</source>
        <translation>%1 não aceita outros argumentos; as opções começam com “--”.</translation>
    </message>
    <message>
        <source>Usage: %1 %2 [options]</source>
        <translation>Uso: %1 %2 [opções]</translation>
    </message>
    <message>
        <source>--format takes text, json or csv.</source>
        <translation>--format aceita text, json ou csv.</translation>
    </message>
    <message>
        <source>--format takes text or json.</source>
        <translation>--format aceita text ou json.</translation>
    </message>
    <message>
        <source>--serial names one logger; give --port several times for several.</source>
        <translation>--serial indica um registrador; para vários, repita --port.</translation>
    </message>
    <message>
        <source>--port and --serial need a value.</source>
        <translation>--port e --serial precisam de um valor.</translation>
    </message>
    <message>
        <source>--password-file needs a file name.</source>
        <translation>--password-file precisa de um nome de arquivo.</translation>
    </message>
    <message>
        <source>%1 needs --preset FILE.</source>
        <translation>%1 precisa de --preset ARQUIVO.</translation>
    </message>
    <message>
        <source>Give --time-server HOST or --no-time, not both.</source>
        <translation>Indique --time-server HOST ou --no-time, não ambos.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Output as human text (default), as JSON lines for scripts, or (history) as CSV.</source>
        <translation>Saída como texto legível (padrão), como linhas JSON para scripts ou (history) como CSV.</translation>
    </message>
    <message>
        <source>text|json</source>
        <translation>text|json</translation>
    </message>
    <message>
        <source>Print the diagnostic log (the exchanges with the loggers) on the error output.</source>
        <translation>Escreve o log de diagnóstico (as trocas com os registradores) na saída de erros.</translation>
    </message>
    <message>
        <source>The logger on this serial port (any path, a pseudo-terminal too); give it again for more.</source>
        <translation>O registrador nesta porta serial (qualquer caminho, também um pseudoterminal); repita para mais.</translation>
    </message>
    <message>
        <source>path</source>
        <translation>caminho</translation>
    </message>
    <message>
        <source>The logger with this serial number.</source>
        <translation>O registrador com este número de série.</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>número de série</translation>
    </message>
    <message>
        <source>Every logger attached, side by side.</source>
        <translation>Todos os registradores conectados, em paralelo.</translation>
    </message>
    <message>
        <source>Unlock locked loggers with the password on the first line of this file (readable by you only). Otherwise VELMORA_PASSWORD, or a question on the terminal.</source>
        <translation>Desbloqueia registradores bloqueados com a senha da primeira linha deste arquivo (legível só por você). Caso contrário, VELMORA_PASSWORD ou uma pergunta no terminal.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>The preset file (.vpr) to write or compare.</source>
        <translation>O arquivo de predefinição (.vpr) a gravar ou comparar.</translation>
    </message>
    <message>
        <source>Change one preset key for this run, in the preset&apos;s own form (samplet=900, sender=ACME, type=Air...); repeat for more.</source>
        <translation>Altera uma chave da predefinição nesta execução, na forma da própria predefinição (samplet=900, sender=ACME, type=Air...); repita para mais.</translation>
    </message>
    <message>
        <source>key=value</source>
        <translation>chave=valor</translation>
    </message>
    <message>
        <source>Start without asking (needed when no terminal can be asked).</source>
        <translation>Inicia sem perguntar (necessário quando não há terminal para perguntar).</translation>
    </message>
    <message>
        <source>Set the clocks by this time server instead of the settings&apos; choice.</source>
        <translation>Acerta os relógios por este servidor de hora em vez do escolhido nas configurações.</translation>
    </message>
    <message>
        <source>host</source>
        <translation>host</translation>
    </message>
    <message>
        <source>Leave the loggers&apos; clocks and time zones alone; records use this computer&apos;s clock.</source>
        <translation>Não altera relógios e fusos horários dos registradores; os registros usam o relógio deste computador.</translation>
    </message>
    <message>
        <source>A password is never taken on the command line, where every user of this computer can read it: use --password-file FILE, the environment variable VELMORA_PASSWORD or the question on the terminal.</source>
        <translation>Uma senha nunca é aceita na linha de comando, onde qualquer usuário deste computador pode lê-la: use --password-file ARQUIVO, a variável de ambiente VELMORA_PASSWORD ou a pergunta no terminal.</translation>
    </message>
    <message>
        <source>Name a command.</source>
        <translation>Indique um comando.</translation>
    </message>
    <message>
        <source>Name a command before the options.</source>
        <translation>Indique o comando antes das opções.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Comando desconhecido “%1”.</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings precisa de um nome de arquivo.</translation>
    </message>
    <message>
        <source>The settings file, which also says where the configuration records are kept (default: vlconf in the working directory, as the window has it).</source>
        <translation>O arquivo de configurações, que também indica onde ficam os registros de configuração (padrão: vlconf no diretório de trabalho, como na janela).</translation>
    </message>
    <message>
        <source>Give one kind of target: --port (several times if need be) or --all, or --serial.</source>
        <translation>Indique um só tipo de alvo: --port (várias vezes, se preciso) ou --all, ou então --serial.</translation>
    </message>
    <message>
        <source>Wait longer for each reply (the slow reply windows, as the setting disablefast=1 gives them): for a busy computer, on which late replies fail reads and writes.</source>
        <translation>Espera mais por cada resposta (as janelas de resposta lentas, como as dá a configuração disablefast=1): para um computador ocupado, no qual respostas atrasadas fazem falhar leituras e gravações.</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options]</source>
        <translation>Uso: %1 &lt;comando&gt; [opções]</translation>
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
        <translation>Um alvo é --port CAMINHO (repetível), --serial NÚMERO ou --all (com --port: também essas portas); sem alvo, o único registrador conectado. Dois caminhos para um mesmo dispositivo são um só registrador, tratado uma vez.
--settings ARQUIVO indica as configurações e com elas os registros (padrão: vlconf no diretório de trabalho).
Status de saída: 0 tudo certo, 1 um registrador falhou, 2 erro de uso, 3 um registrador contém valores diferentes dos gravados, 4 um registrador continuou bloqueado.
“%1 &lt;comando&gt; --help” lista as opções de um comando.</translation>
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
        <translation>lendo</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>gravando</translation>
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
        <translation>concluído</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>aguardando</translation>
    </message>
    <message>
        <source>(record %1)</source>
        <translation>(registro %1)</translation>
    </message>
    <message>
        <source>%1: wanted %2, found %3</source>
        <translation>%1: desejado %2, encontrado %3</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORTA</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>N.º DE SÉRIE</translation>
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
        <translation>BATERIA</translation>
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
        <translation>fraca</translation>
    </message>
    <message>
        <source>good</source>
        <translation>boa</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>RESULTADO</translation>
    </message>
    <message>
        <source>MISMATCHED</source>
        <translation>DIVERGENTES</translation>
    </message>
    <message>
        <source>No logger is attached.</source>
        <translation>Nenhum registrador está conectado.</translation>
    </message>
    <message>
        <source>Interrupted.</source>
        <translation>Interrompido.</translation>
    </message>
    <message>
        <source>Left half-written, write them again: %1.</source>
        <translation>Ficaram gravados pela metade, grave-os de novo: %1.</translation>
    </message>
    <message>
        <source>Unchanged: %1.</source>
        <translation>Inalterados: %1.</translation>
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
        <translation>Número de série</translation>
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
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Revisão de hardware</translation>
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
        <translation>Ação</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Time source</source>
        <translation>Fonte da hora</translation>
    </message>
    <message>
        <source>Tool version</source>
        <translation>Versão da ferramenta</translation>
    </message>
    <message>
        <source>What was done</source>
        <translation>O que foi feito</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Como gravado</translation>
    </message>
    <message>
        <source>As read</source>
        <translation>Como lido</translation>
    </message>
    <message>
        <source>Read back</source>
        <translation>Relido</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verificação</translation>
    </message>
    <message>
        <source>%1, number %2 of station %3</source>
        <translation>%1, número %2 da estação %3</translation>
    </message>
    <message>
        <source>Record identifier</source>
        <translation>Identificador do registro</translation>
    </message>
    <message>
        <source>Hash (SHA-256)</source>
        <translation>Hash (SHA-256)</translation>
    </message>
    <message>
        <source>not given yet: the record waits for the records server</source>
        <translation>ainda não atribuído: o registro aguarda o servidor de registros</translation>
    </message>
    <message>
        <source>Previous record&apos;s hash</source>
        <translation>Hash do registro anterior</translation>
    </message>
    <message>
        <source>(none: the station&apos;s first record)</source>
        <translation>(nenhum: primeiro registro da estação)</translation>
    </message>
    <message>
        <source>Issued %1 with Velmora Configuration Tool %2.</source>
        <translation>Emitido em %1 com o Velmora Configuration Tool %2.</translation>
    </message>
    <message>
        <source>Tamper evidence</source>
        <translation>Prova de integridade</translation>
    </message>
    <message>
        <source>Configuration certificate</source>
        <translation>Certificado de configuração</translation>
    </message>
    <message>
        <source>Logger %1, configured with Velmora Configuration Tool</source>
        <translation>Registrador %1, configurado com o Velmora Configuration Tool</translation>
    </message>
    <message>
        <source>The certificate could not be written to %1: %2</source>
        <translation>Não foi possível gravar o certificado em %1: %2</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>não foi possível iniciar o PDF</translation>
    </message>
    <message>
        <source>The configuration was written and read back from the logger as written.</source>
        <translation>A configuração foi gravada e relida do registrador como gravada.</translation>
    </message>
    <message>
        <source>The configuration was read back from the logger as it was compared.</source>
        <translation>A configuração foi relida do registrador como foi comparada.</translation>
    </message>
    <message>
        <source>Not verified: the logger reads back settings other than those written.</source>
        <translation>Não verificada: o registrador relê ajustes diferentes dos gravados.</translation>
    </message>
    <message>
        <source>Not verified: the read-back of the configuration did not complete.</source>
        <translation>Não verificada: a releitura da configuração não foi concluída.</translation>
    </message>
    <message>
        <source>Not verified: the configuration was written but not read back.</source>
        <translation>Não verificada: a configuração foi gravada, mas não relida.</translation>
    </message>
    <message>
        <source>Not verified: no write or read-back of this configuration is recorded.</source>
        <translation>Não verificada: não há registro de gravação nem de releitura desta configuração.</translation>
    </message>
    <message>
        <source>Not verified: the write of the configuration did not complete.</source>
        <translation>Não verificada: a gravação da configuração não foi concluída.</translation>
    </message>
    <message>
        <source>Configured and verified by</source>
        <translation>Configurado e verificado por</translation>
    </message>
    <message>
        <source>Verified by</source>
        <translation>Verificado por</translation>
    </message>
    <message>
        <source>Configured by (not verified)</source>
        <translation>Configurado por (não verificado)</translation>
    </message>
    <message>
        <source>Recorded by (not verified)</source>
        <translation>Registrado por (não verificado)</translation>
    </message>
    <message>
        <source>Time and clock</source>
        <translation>Hora e relógio</translation>
    </message>
    <message>
        <source>The records hold no configuration of the logger.</source>
        <translation>Os registros não contêm nenhuma configuração do registrador.</translation>
    </message>
    <message>
        <source>The configuration was not read back from the logger after it was written.</source>
        <translation>A configuração não foi relida do registrador depois de gravada.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>The records show no start of the logger with this tool after this configuration.</source>
        <translation>Os registros não mostram nenhum início do registrador com esta ferramenta depois desta configuração.</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Gravação iniciada</translation>
    </message>
    <message>
        <source>Start attempted</source>
        <translation>Início tentado</translation>
    </message>
    <message>
        <source>Site or company</source>
        <translation>Local ou empresa</translation>
    </message>
    <message>
        <source>(not set in the settings)</source>
        <translation>(não definido nas configurações)</translation>
    </message>
    <message>
        <source>Station and user</source>
        <translation>Estação e usuário</translation>
    </message>
    <message>
        <source>%1, operating-system user %2</source>
        <translation>%1, usuário do sistema operacional %2</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Velmora Configuration Tool %1</source>
        <translation>Velmora Configuration Tool %1</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Assinatura</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>Registro de %1</translation>
    </message>
    <message>
        <source>Each hash covers every detail of its record and the records of the station before it. The history of the Velmora Configuration Tool shows the same hash for the record as long as nothing was changed.</source>
        <translation>Cada hash abrange todos os detalhes do seu registro e os registros anteriores da estação. O histórico do Velmora Configuration Tool mostra o mesmo hash para o registro enquanto nada for alterado.</translation>
    </message>
    <message>
        <source>Configuration record — NOT VERIFIED</source>
        <translation>Registro de configuração — NÃO VERIFICADO</translation>
    </message>
    <message>
        <source>the PDF could not be continued</source>
        <translation>não foi possível continuar o PDF</translation>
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
        <translation>Nome do dispositivo</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Revisão de hardware</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Clock of the logger</source>
        <translation>Relógio do registrador</translation>
    </message>
    <message>
        <source>Time zone of the logger</source>
        <translation>Fuso horário do registrador</translation>
    </message>
    <message>
        <source>Sampling time</source>
        <translation>Intervalo de amostragem</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Atraso de início</translation>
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
        <translation>Remetente</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatário</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Shipment type</source>
        <translation>Tipo de remessa</translation>
    </message>
    <message>
        <source>Automatic START</source>
        <translation>START automático</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desativado</translation>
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
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>low</source>
        <translation>fraca</translation>
    </message>
    <message>
        <source>good</source>
        <translation>boa</translation>
    </message>
    <message>
        <source>Password for configuration</source>
        <translation>Senha para a configuração</translation>
    </message>
    <message>
        <source>required</source>
        <translation>exigida</translation>
    </message>
    <message>
        <source>not required</source>
        <translation>não exigida</translation>
    </message>
    <message>
        <source>every time</source>
        <translation>sempre</translation>
    </message>
    <message>
        <source>the first time only</source>
        <translation>apenas na primeira vez</translation>
    </message>
    <message>
        <source>Password for the reports</source>
        <translation>Senha para os relatórios</translation>
    </message>
    <message>
        <source>START with the button</source>
        <translation>START pelo botão</translation>
    </message>
    <message>
        <source>START with this tool</source>
        <translation>START por esta ferramenta</translation>
    </message>
    <message>
        <source>STOP with the button</source>
        <translation>STOP pelo botão</translation>
    </message>
    <message>
        <source>STOP when plugged into USB</source>
        <translation>STOP ao conectar ao USB</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>only after STOP</source>
        <translation>apenas após o STOP</translation>
    </message>
    <message>
        <source>at any time</source>
        <translation>a qualquer momento</translation>
    </message>
    <message>
        <source>Policies word</source>
        <translation>Palavra de políticas</translation>
    </message>
    <message>
        <source>%1 (set from the reference time)</source>
        <translation>%1 (ajustado pela hora de referência)</translation>
    </message>
    <message>
        <source>No read-back comparison was recorded.</source>
        <translation>Nenhuma comparação por releitura foi registrada.</translation>
    </message>
    <message>
        <source>All %1 checked settings read back as written.</source>
        <translation>Os %1 ajustes verificados foram relidos como gravados.</translation>
    </message>
    <message>
        <source>%1 of %2 checked settings read back differently: %3.</source>
        <translation>%1 de %2 ajustes verificados foram relidos de outra forma: %3.</translation>
    </message>
    <message>
        <source>Policies</source>
        <translation>Políticas</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>read back as written</source>
        <translation>relido como gravado</translation>
    </message>
    <message>
        <source>read back as %1</source>
        <translation>relido como %1</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verificação</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>Divergência</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>não lido</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Em espera</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>the computer&apos;s clock (no time server was used)</source>
        <translation>o relógio do computador (nenhum servidor de hora foi usado)</translation>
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
        <translation>o relógio do computador estava certo</translation>
    </message>
    <message>
        <source>the computer&apos;s clock was %1 ms behind</source>
        <translation>o relógio do computador estava %1 ms atrasado</translation>
    </message>
    <message>
        <source>the computer&apos;s clock was %1 ms ahead</source>
        <translation>o relógio do computador estava %1 ms adiantado</translation>
    </message>
    <message>
        <source>set (changed)</source>
        <translation>definida (alterada)</translation>
    </message>
    <message>
        <source>set (unchanged)</source>
        <translation>definida (inalterada)</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>removida</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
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
        <translation>não permitido</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Button lock</source>
        <translation>Bloqueio do botão</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ativado</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>não definida</translation>
    </message>
    <message>
        <source>Not checkable by read-back: %1.</source>
        <translation>Não verificável por releitura: %1.</translation>
    </message>
    <message>
        <source>not checkable by read-back</source>
        <translation>não verificável por releitura</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Desconhecido (%1)</translation>
    </message>
    <message>
        <source>No setting could be checked by read-back.</source>
        <translation>Nenhum ajuste pôde ser verificado por releitura.</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>aceita</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>recusada</translation>
    </message>
    <message>
        <source>Temperature range</source>
        <translation>Faixa de temperatura</translation>
    </message>
    <message>
        <source>Commit of the texts</source>
        <translation>Confirmação dos textos</translation>
    </message>
    <message>
        <source>The logger acknowledged none of the settings written.</source>
        <translation>O registrador não confirmou nenhuma das configurações gravadas.</translation>
    </message>
    <message>
        <source>The logger acknowledged: %1.</source>
        <translation>O registrador confirmou: %1.</translation>
    </message>
    <message>
        <source>The write was stopped after that.</source>
        <translation>Depois disso a gravação foi interrompida.</translation>
    </message>
    <message>
        <source>%1 (command &quot;%2&quot;)</source>
        <translation>%1 (comando “%2”)</translation>
    </message>
    <message>
        <source>It stopped at %1: the logger answered &quot;%2&quot;.</source>
        <translation>Parou na etapa %1: o registrador respondeu “%2”.</translation>
    </message>
    <message>
        <source>It stopped at %1: no answer.</source>
        <translation>Parou na etapa %1: sem resposta.</translation>
    </message>
    <message>
        <source>It stopped at %1: the logger was disconnected.</source>
        <translation>Parou na etapa %1: o registrador foi desconectado.</translation>
    </message>
    <message>
        <source>It stopped at %1: its value cannot be sent.</source>
        <translation>Parou na etapa %1: seu valor não pode ser enviado.</translation>
    </message>
    <message>
        <source>It stopped at %1.</source>
        <translation>Parou na etapa %1.</translation>
    </message>
    <message>
        <source>Write begun</source>
        <translation>Gravação iniciada</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>Quickstart Guide</source>
        <translation>Guia de início rápido</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>The records cannot be listed: %1</source>
        <translation>Não é possível listar os registros: %1</translation>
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
        <translation>N.º DE SÉRIE</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>AÇÃO</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>RESULTADO</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>ESTAÇÃO</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>USUÁRIO</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>MENSAGEM</translation>
    </message>
    <message>
        <source>No records.</source>
        <translation>Nenhum registro.</translation>
    </message>
    <message>
        <source>A certificate needs the graphics library&apos;s application object.</source>
        <translation>Um certificado precisa do objeto de aplicação da biblioteca gráfica.</translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>Não é possível ler os registros: %1</translation>
    </message>
    <message>
        <source>There is no record %1; &quot;history&quot; lists them.</source>
        <translation>Não há registro %1; “history” os lista.</translation>
    </message>
    <message>
        <source>The certificate cannot be written: %1</source>
        <translation>Não é possível gravar o certificado: %1</translation>
    </message>
    <message>
        <source>The certificate of record %1 (%2) is in %3.</source>
        <translation>O certificado do registro %1 (%2) está em %3.</translation>
    </message>
    <message>
        <source>The configuration of record %1 (%2) was not verified; its record is in %3.</source>
        <translation>A configuração do registro %1 (%2) não foi verificada; seu registro está em %3.</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Configuration History</source>
        <translation>Histórico de configurações</translation>
    </message>
    <message>
        <source>&amp;Serial:</source>
        <translation>Número de &amp;série:</translation>
    </message>
    <message>
        <source>All loggers</source>
        <translation>Todos os registradores</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Período:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <source>T&amp;o:</source>
        <translation>&amp;Até:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>At&amp;ualizar</translation>
    </message>
    <message>
        <source>Checks that no record was changed, removed or inserted since it was written</source>
        <translation>Verifica se nenhum registro foi alterado, removido ou inserido desde que foi gravado</translation>
    </message>
    <message>
        <source>&amp;Check the records</source>
        <translation>&amp;Verificar os registros</translation>
    </message>
    <message>
        <source>Saves the records the filter selects as comma-separated values</source>
        <translation>Salva os registros selecionados pelo filtro como valores separados por vírgulas</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>Saves a PDF certificate of the selected record</source>
        <translation>Salva um certificado PDF do registro selecionado</translation>
    </message>
    <message>
        <source>Cer&amp;tificate...</source>
        <translation>Cer&amp;tificado...</translation>
    </message>
    <message>
        <source>All dates</source>
        <translation>Todas as datas</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>The last 7 days</source>
        <translation>Os últimos 7 dias</translation>
    </message>
    <message>
        <source>The last 30 days</source>
        <translation>Os últimos 30 dias</translation>
    </message>
    <message>
        <source>Between two dates</source>
        <translation>Entre duas datas</translation>
    </message>
    <message>
        <source>The record could not be read: %1</source>
        <translation>Não foi possível ler o registro: %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>ele não existe mais.</translation>
    </message>
    <message>
        <source>Record %1, number %2 of station %3</source>
        <translation>Registro %1, número %2 da estação %3</translation>
    </message>
    <message>
        <source>Time: %1 (%2)</source>
        <translation>Hora: %1 (%2)</translation>
    </message>
    <message>
        <source>Time source: %1</source>
        <translation>Fonte da hora: %1</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>Usuário: %1</translation>
    </message>
    <message>
        <source>Tool version: %1</source>
        <translation>Versão da ferramenta: %1</translation>
    </message>
    <message>
        <source>Logger: %1, firmware %2, %3, state: %4</source>
        <translation>Registrador: %1, firmware %2, %3, estado: %4</translation>
    </message>
    <message>
        <source>Action: %1, outcome: %2</source>
        <translation>Ação: %1, resultado: %2</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Mensagem: %1</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Senha: %1</translation>
    </message>
    <message>
        <source>Read-back: %1</source>
        <translation>Releitura: %1</translation>
    </message>
    <message>
        <source>Hash: %1</source>
        <translation>Hash: %1</translation>
    </message>
    <message>
        <source>not given yet (waiting for the server)</source>
        <translation>ainda não atribuído (aguardando o servidor)</translation>
    </message>
    <message>
        <source>Previous record&apos;s hash: %1</source>
        <translation>Hash do registro anterior: %1</translation>
    </message>
    <message>
        <source>The configuration records cannot be shown: %1</source>
        <translation>Não é possível mostrar os registros de configuração: %1</translation>
    </message>
    <message>
        <source>The records could not be read: %1</source>
        <translation>Não foi possível ler os registros: %1</translation>
    </message>
    <message>
        <source>There are no configuration records yet.</source>
        <translation>Ainda não há registros de configuração.</translation>
    </message>
    <message>
        <source>No record matches the filter.</source>
        <translation>Nenhum registro corresponde ao filtro.</translation>
    </message>
    <message>
        <source>The newest %1 records are listed; older ones follow as you scroll down.</source>
        <translation>Os %1 registros mais recentes estão listados; os mais antigos aparecem ao rolar para baixo.</translation>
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
        <translation>Ainda não há registros para verificar.</translation>
    </message>
    <message>
        <source>No record was changed, removed or inserted since it was written.</source>
        <translation>Nenhum registro foi alterado, removido ou inserido desde que foi gravado.</translation>
    </message>
    <message>
        <source>The check found records that are not as they were written:</source>
        <translation>A verificação encontrou registros que não estão como foram gravados:</translation>
    </message>
    <message>
        <source>Export the configuration history</source>
        <translation>Exportar o histórico de configurações</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportação</translation>
    </message>
    <message>
        <source>1 record was exported to %1.</source>
        <translation>1 registro foi exportado para %1.</translation>
    </message>
    <message>
        <source>%1 records were exported to %2.</source>
        <translation>%1 registros foram exportados para %2.</translation>
    </message>
    <message>
        <source>Save the configuration certificate</source>
        <translation>Salvar o certificado de configuração</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <source>The certificate of record %1 was saved to %2.</source>
        <translation>O certificado do registro %1 foi salvo em %2.</translation>
    </message>
    <message>
        <source>Settings the write changed are shown in bold on a coloured background.</source>
        <translation>Os ajustes alterados pela gravação aparecem em negrito sobre fundo colorido.</translation>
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
        <translation>Não foi possível ler os registros da configuração: %1</translation>
    </message>
    <message>
        <source>Write: %1</source>
        <translation>Gravação: %1</translation>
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
        <translation>Estação</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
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
        <translation>Só os registros a partir desta data (2026-05-01, meia-noite local) ou instante (2026-05-01T08:00:00Z).</translation>
    </message>
    <message>
        <source>date</source>
        <translation>data</translation>
    </message>
    <message>
        <source>Check that no record was changed, removed or inserted, and name the first that was.</source>
        <translation>Verifica que nenhum registro foi alterado, removido ou inserido, e indica o primeiro que foi.</translation>
    </message>
    <message>
        <source>the configuration records, and their check (--verify)</source>
        <translation>os registros de configuração e sua verificação (--verify)</translation>
    </message>
    <message>
        <source>--since takes a date such as 2026-05-01, or a date and time such as 2026-05-01T08:00:00Z.</source>
        <translation>--since aceita uma data como 2026-05-01, ou data e hora como 2026-05-01T08:00:00Z.</translation>
    </message>
    <message>
        <source>--verify checks every record; it takes neither --serial, --since nor --format csv.</source>
        <translation>--verify verifica todos os registros; não aceita --serial, --since nem --format csv.</translation>
    </message>
</context>
<context>
    <name>ListVerb</name>
    <message>
        <source>the loggers attached: port, serial, firmware, kind, state, battery</source>
        <translation>os registradores conectados: porta, número de série, firmware, tipo, estado, bateria</translation>
    </message>
</context>
<context>
    <name>LoggerJob</name>
    <message>
        <source>Interrupted before connecting: the logger is unchanged.</source>
        <translation>Interrompido antes de conectar: o registrador não foi alterado.</translation>
    </message>
    <message>
        <source>No logger is attached.</source>
        <translation>Nenhum registrador está conectado.</translation>
    </message>
    <message>
        <source>No logger answers on this port.</source>
        <translation>Nenhum registrador responde nesta porta.</translation>
    </message>
    <message>
        <source>No attached logger has this serial number.</source>
        <translation>Nenhum registrador conectado tem este número de série.</translation>
    </message>
    <message>
        <source>Locked loggers do not tell theirs: %1; name one with --port.</source>
        <translation>Registradores bloqueados não informam o seu: %1; indique um com --port.</translation>
    </message>
    <message>
        <source>The logger&apos;s clock cannot be right (a single-use logger more than 48 hours off the reference): it is refused.</source>
        <translation>O relógio do registrador não pode estar certo (um registrador descartável a mais de 48 horas da referência): ele é recusado.</translation>
    </message>
    <message>
        <source>The logger did not answer the password.</source>
        <translation>O registrador não respondeu à senha.</translation>
    </message>
    <message>
        <source>The logger is locked and refused the password.</source>
        <translation>O registrador está bloqueado e recusou a senha.</translation>
    </message>
    <message>
        <source>The logger is locked, and no password was given (--password-file, VELMORA_PASSWORD or the terminal).</source>
        <translation>O registrador está bloqueado e nenhuma senha foi informada (--password-file, VELMORA_PASSWORD ou o terminal).</translation>
    </message>
    <message>
        <source>The logger did not tell whether it is locked.</source>
        <translation>O registrador não informou se está bloqueado.</translation>
    </message>
    <message>
        <source>The logger is in the FINISHED state: unlocked, it offers its reports and is not configured.</source>
        <translation>O registrador está no estado FINISHED: desbloqueado, oferece seus relatórios e não é configurado.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the read.</source>
        <translation>O registrador foi desconectado durante a leitura.</translation>
    </message>
    <message>
        <source>Interrupted while reading: the logger is unchanged.</source>
        <translation>Interrompido durante a leitura: o registrador não foi alterado.</translation>
    </message>
    <message>
        <source>The read failed: the logger did not answer every query.</source>
        <translation>A leitura falhou: o registrador não respondeu a todas as consultas.</translation>
    </message>
    <message>
        <source>Read.</source>
        <translation>Lido.</translation>
    </message>
    <message>
        <source>The logger did not answer every query.</source>
        <translation>O registrador não respondeu a todas as consultas.</translation>
    </message>
    <message>
        <source>Interrupted before writing: the logger is unchanged.</source>
        <translation>Interrompido antes de gravar: o registrador não foi alterado.</translation>
    </message>
    <message>
        <source>Nothing was written: the logger is recording or has finished.</source>
        <translation>Nada foi gravado: o registrador está gravando ou já terminou.</translation>
    </message>
    <message>
        <source>Nothing was written: the automatic START/STOP dates are outdated or do not fit the logger&apos;s clock.</source>
        <translation>Nada foi gravado: as datas automáticas de START/STOP estão vencidas ou não combinam com o relógio do registrador.</translation>
    </message>
    <message>
        <source>Not started, because the write did not verify.</source>
        <translation>Não iniciado, porque a gravação não foi verificada.</translation>
    </message>
    <message>
        <source>Interrupted before comparing.</source>
        <translation>Interrompido antes de comparar.</translation>
    </message>
    <message>
        <source>Interrupted before starting: written and verified, not started.</source>
        <translation>Interrompido antes de iniciar: gravado e verificado, não iniciado.</translation>
    </message>
    <message>
        <source>Interrupted before starting: not started.</source>
        <translation>Interrompido antes de iniciar: não iniciado.</translation>
    </message>
    <message>
        <source>Not started: the question was answered no.</source>
        <translation>Não iniciado: a resposta à pergunta foi não.</translation>
    </message>
    <message>
        <source>If the loggers answer late (a busy computer), try again with --slow, or set disablefast=1 in the settings.</source>
        <translation>Se os registradores respondem com atraso (um computador ocupado), tente de novo com --slow, ou defina disablefast=1 nas configurações.</translation>
    </message>
    <message>
        <source>It is left half-written: write it again once it is back.</source>
        <translation>Ficou gravado pela metade: grave-o de novo quando voltar.</translation>
    </message>
    <message>
        <source>Not started: the last write to this logger did not complete: write it again before starting (or give --force).</source>
        <translation>Não iniciado: a última gravação neste registrador não foi concluída: grave-o de novo antes de iniciá-lo (ou indique --force).</translation>
    </message>
</context>
<context>
    <name>LoggerSession</name>
    <message>
        <source>Written and verified: the logger holds every value written.</source>
        <translation>Gravado e verificado: o registrador contém todos os valores gravados.</translation>
    </message>
    <message>
        <source>Written (not verified).</source>
        <translation>Gravado (não verificado).</translation>
    </message>
    <message>
        <source>Written, but the logger holds other values: %1.</source>
        <translation>Gravado, mas o registrador contém outros valores: %1.</translation>
    </message>
    <message>
        <source>Written, but reading it back failed: nothing is verified.</source>
        <translation>Gravado, mas a releitura falhou: nada foi verificado.</translation>
    </message>
    <message>
        <source>Write incomplete: these report texts were not written: %1.</source>
        <translation>Gravação incompleta: estes textos do relatório não foram gravados: %1.</translation>
    </message>
    <message>
        <source>Write failed: the logger may hold some of the new values.</source>
        <translation>A gravação falhou: o registrador pode conter parte dos novos valores.</translation>
    </message>
    <message>
        <source>Write cancelled: the logger may hold some of the new values.</source>
        <translation>Gravação cancelada: o registrador pode conter parte dos novos valores.</translation>
    </message>
    <message>
        <source>Written, but the logger was disconnected during the verification.</source>
        <translation>Gravado, mas o registrador foi desconectado durante a verificação.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the write.</source>
        <translation>O registrador foi desconectado durante a gravação.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Nada foi gravado.</translation>
    </message>
    <message>
        <source>Verified: the logger holds every value compared.</source>
        <translation>Verificado: o registrador contém todos os valores comparados.</translation>
    </message>
    <message>
        <source>The logger holds other values: %1.</source>
        <translation>O registrador contém outros valores: %1.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the verification.</source>
        <translation>O registrador foi desconectado durante a verificação.</translation>
    </message>
    <message>
        <source>Verification failed: the logger did not answer.</source>
        <translation>A verificação falhou: o registrador não respondeu.</translation>
    </message>
    <message>
        <source>Recording started.</source>
        <translation>Registro iniciado.</translation>
    </message>
    <message>
        <source>Not started.</source>
        <translation>Não iniciado.</translation>
    </message>
    <message>
        <source>Not started: no logger is connected.</source>
        <translation>Não iniciado: nenhum registrador está conectado.</translation>
    </message>
    <message>
        <source>Not started: the logger is recording or has finished.</source>
        <translation>Não iniciado: o registrador está registrando ou já terminou.</translation>
    </message>
    <message>
        <source>Not started, because the write did not succeed.</source>
        <translation>Não iniciado, porque a gravação não teve êxito.</translation>
    </message>
    <message>
        <source>Not started: software START is disabled on this logger.</source>
        <translation>Não iniciado: o START pelo software está desativado neste registrador.</translation>
    </message>
    <message>
        <source>Not started: the logger did not tell whether this tool may start it.</source>
        <translation>Não iniciado: o registrador não informou se esta ferramenta pode iniciá-lo.</translation>
    </message>
    <message>
        <source>The logger refused to start.</source>
        <translation>O registrador recusou-se a iniciar.</translation>
    </message>
    <message>
        <source>The logger refused to start: %1</source>
        <translation>O registrador recusou-se a iniciar: %1</translation>
    </message>
    <message>
        <source>The logger was disconnected during the start: whether it started is unknown.</source>
        <translation>O registrador foi desconectado durante o início: não se sabe se ele iniciou.</translation>
    </message>
    <message>
        <source>Written; the next record is its verification.</source>
        <translation>Gravado; o próximo registro é a sua verificação.</translation>
    </message>
    <message>
        <source>Written and verified: the logger holds every value that can be read back (not checkable by read-back: %1).</source>
        <translation>Gravado e verificado: o registrador contém todos os valores que podem ser relidos (não verificável por releitura: %1).</translation>
    </message>
    <message>
        <source>Nothing was written: the reference time lies after 2038-01-19, which the logger&apos;s clock cannot hold.</source>
        <translation>Nada foi gravado: a hora de referência é posterior a 19/01/2038, que o relógio do registrador não consegue guardar.</translation>
    </message>
    <message>
        <source>Verified: the logger holds every value compared (not checkable by read-back: %1).</source>
        <translation>Verificado: o registrador contém todos os valores comparados (não verificável por releitura: %1).</translation>
    </message>
    <message>
        <source>the temperature range</source>
        <translation>a faixa de temperatura</translation>
    </message>
    <message>
        <source>the time zone</source>
        <translation>o fuso horário</translation>
    </message>
    <message>
        <source>the clock</source>
        <translation>o relógio</translation>
    </message>
    <message>
        <source>the sampling time</source>
        <translation>o intervalo de amostragem</translation>
    </message>
    <message>
        <source>the start delay</source>
        <translation>o atraso de início</translation>
    </message>
    <message>
        <source>the button lock</source>
        <translation>o bloqueio do botão</translation>
    </message>
    <message>
        <source>the sender</source>
        <translation>o remetente</translation>
    </message>
    <message>
        <source>the recipient</source>
        <translation>o destinatário</translation>
    </message>
    <message>
        <source>the information</source>
        <translation>as informações</translation>
    </message>
    <message>
        <source>the barcode</source>
        <translation>o código de barras</translation>
    </message>
    <message>
        <source>the shipment type</source>
        <translation>o tipo de remessa</translation>
    </message>
    <message>
        <source>the commit of the texts</source>
        <translation>a confirmação dos textos</translation>
    </message>
    <message>
        <source>the policies</source>
        <translation>as políticas</translation>
    </message>
    <message>
        <source>the automatic START</source>
        <translation>o START automático</translation>
    </message>
    <message>
        <source>the automatic STOP</source>
        <translation>o STOP automático</translation>
    </message>
    <message>
        <source>the password</source>
        <translation>a senha</translation>
    </message>
    <message>
        <source>%1 (command &quot;%2&quot;)</source>
        <translation>%1 (comando “%2”)</translation>
    </message>
    <message>
        <source>%1: the logger was disconnected</source>
        <translation>%1: o registrador foi desconectado</translation>
    </message>
    <message>
        <source>%1: its value cannot be sent</source>
        <translation>%1: seu valor não pode ser enviado</translation>
    </message>
    <message>
        <source>%1: the logger answered &quot;%2&quot;</source>
        <translation>%1: o registrador respondeu “%2”</translation>
    </message>
    <message>
        <source>%1: no answer</source>
        <translation>%1: sem resposta</translation>
    </message>
    <message>
        <source>Write begun: until the write&apos;s own record follows, the logger may hold part of this configuration.</source>
        <translation>Gravação iniciada: até que siga o registro da própria gravação, o registrador pode conter parte desta configuração.</translation>
    </message>
    <message>
        <source>The record could not be stored.</source>
        <translation>Não foi possível guardar o registro.</translation>
    </message>
    <message>
        <source>It stopped at %1.</source>
        <translation>Parou nesta etapa: %1.</translation>
    </message>
    <message>
        <source>Write failed at %1. The logger may hold some of the new values.</source>
        <translation>A gravação falhou nesta etapa: %1. O registrador pode conter parte dos novos valores.</translation>
    </message>
    <message>
        <source>Write cancelled after %1: the logger may hold some of the new values.</source>
        <translation>Gravação cancelada após %1: o registrador pode conter parte dos novos valores.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the write, at %1.</source>
        <translation>O registrador foi desconectado durante a gravação, nesta etapa: %1.</translation>
    </message>
    <message>
        <source>Not started: the last write to this logger did not complete: write it again before starting.</source>
        <translation>Não iniciado: a última gravação neste registrador não foi concluída: grave-o de novo antes de iniciá-lo.</translation>
    </message>
    <message>
        <source>Not started: the logger was read again to record what it holds, and that read failed.</source>
        <translation>Não iniciado: o registrador foi lido de novo para registrar o que contém, e essa leitura falhou.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Device Information</source>
        <translation>Informações do dispositivo</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Nome do dispositivo: </translation>
    </message>
    <message>
        <source>Firmware Version: </source>
        <translation>Versão do firmware: </translation>
    </message>
    <message>
        <source>Hardware Revision:</source>
        <translation>Revisão de hardware:</translation>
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
        <translation>Última redefinição:</translation>
    </message>
    <message>
        <source>Date/time on device:</source>
        <translation>Data/hora no dispositivo:</translation>
    </message>
    <message>
        <source>Time Zone on device:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <source>Device Setup</source>
        <translation>Configuração do dispositivo</translation>
    </message>
    <message>
        <source>Sampling time</source>
        <translation>Intervalo de amostragem</translation>
    </message>
    <message>
        <source>Custom time (minutes):</source>
        <translation>Personalizado (minutos):</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Atraso de início</translation>
    </message>
    <message>
        <source>Custom delay (minutes)</source>
        <translation>Personalizado (minutos)</translation>
    </message>
    <message>
        <source>Report Information (optional)</source>
        <translation>Informações do relatório (opcional)</translation>
    </message>
    <message>
        <source>Tracking Information (optional)</source>
        <translation>Informações de rastreamento (opcional)</translation>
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
        <translation>Conectar ao dispositivo (%1)</translation>
    </message>
    <message>
        <source>Write data to device (%1)</source>
        <translation>Gravar os dados no dispositivo (%1)</translation>
    </message>
    <message>
        <source>Read data from device (%1)</source>
        <translation>Ler os dados do dispositivo (%1)</translation>
    </message>
    <message>
        <source>Start device (%1)</source>
        <translation>Iniciar o dispositivo (%1)</translation>
    </message>
    <message>
        <source>Load default preset (%1)</source>
        <translation>Carregar a predefinição padrão (%1)</translation>
    </message>
    <message>
        <source>Advanced security and startup options</source>
        <translation>Opções avançadas de segurança e de inicialização</translation>
    </message>
    <message>
        <source>Copy as text...</source>
        <translation>Copiar como texto...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>There are modifications that were not written to the device.
Do you really wish to exit?</source>
        <translation>Há modificações que não foram gravadas no dispositivo.
Deseja realmente sair?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Maximum temperature must be at least
one degree higher than minimum temperature.</source>
        <translation>A temperatura máxima deve ser pelo menos
um grau mais alta que a mínima.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Velmora Configuration Tool v%1 is available for download.&lt;p&gt;&lt;/p&gt;Updating your current version (v%2.%3.%4) is recommended.&lt;p&gt;&lt;/p&gt;Click Ok to download it.&lt;/center&gt;</source>
        <translation>Velmora Configuration Tool v%1 está disponível para download.&lt;p&gt;&lt;/p&gt;Recomenda-se atualizar sua versão atual (v%2.%3.%4).&lt;p&gt;&lt;/p&gt;Clique em OK para baixar a nova versão.&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Atualização obrigatória</translation>
    </message>
    <message>
        <source>Velmora Configuration Tool v%1 is available for download.&lt;p&gt;&lt;/p&gt;Updating your current version (v%2.%3.%4) is mandatory.&lt;p&gt;&lt;/p&gt;This version contains important changes, so the update &lt;font color=&apos;red&apos;&gt;must&lt;/font&gt; be performed.&lt;p&gt;&lt;/p&gt;Click Ok to download it, or Cancel to quit the application.&lt;/center&gt;</source>
        <translation>Velmora Configuration Tool v%1 está disponível para download.&lt;p&gt;&lt;/p&gt;A atualização da sua versão atual (v%2.%3.%4) é obrigatória.&lt;p&gt;&lt;/p&gt;Esta versão contém alterações importantes, por isso a atualização &lt;font color=&apos;red&apos;&gt;deve&lt;/font&gt; ser feita.&lt;p&gt;&lt;/p&gt;Clique em OK para baixá-la ou em Cancel para sair do aplicativo.&lt;/center&gt;</translation>
    </message>
    <message>
        <source>About Velmora Configuration Tool</source>
        <translation>Sobre a Velmora Configuration Tool</translation>
    </message>
    <message>
        <source>&lt;p&gt;No device found!&lt;br&gt;</source>
        <translation>&lt;p&gt;Nenhum dispositivo encontrado!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Make sure the device is connected and try again.&lt;br&gt;</source>
        <translation>Verifique se o dispositivo está conectado e tente novamente.&lt;br&gt;</translation>
    </message>
    <message>
        <source>If your Velmora USB is already connected as a USB Thumb Drive, this software tool will be &lt;b&gt;unable&lt;/b&gt; to connect to it.&lt;/p&gt;</source>
        <translation>Se o seu Velmora USB já estiver conectado como pen drive, esta ferramenta de software &lt;b&gt;não conseguirá&lt;/b&gt; se conectar a ele.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connecting to device... </source>
        <translation>Conectando ao dispositivo... </translation>
    </message>
    <message>
        <source>&lt;p&gt;Connected to device, but failed to read it correctly.&lt;br&gt;Please retry the Read operation.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Conectado ao dispositivo, mas não foi possível lê-lo corretamente.&lt;br&gt;Repita a operação de leitura.&lt;br&gt;Se o problema persistir, marque &lt;b&gt;Desativar leitura/gravação rápida&lt;/b&gt; em &lt;b&gt;Configurações&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connected to device on %1</source>
        <translation>Conectado ao dispositivo em %1</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Desconectando</translation>
    </message>
    <message>
        <source>There are modifications that were not written to the device.
Do you really wish to disconnect?</source>
        <translation>Há modificações que não foram gravadas no dispositivo.
Deseja realmente desconectar?</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>Desconectado de %1</translation>
    </message>
    <message>
        <source>Disconnect from device (%1)</source>
        <translation>Desconectar do dispositivo (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Read procedure failed.&lt;br&gt;Please retry the Read operation.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Falha no procedimento de leitura.&lt;br&gt;Repita a operação de leitura.&lt;br&gt;Se o problema persistir, marque &lt;b&gt;Desativar leitura/gravação rápida&lt;/b&gt; em &lt;b&gt;Configurações&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Read from device</source>
        <translation>Leitura do dispositivo</translation>
    </message>
    <message>
        <source>Reading from the device now will erase your changes.
Do you wish to proceed?</source>
        <translation>Ler o dispositivo agora descartará suas alterações.
Deseja continuar?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertência</translation>
    </message>
    <message>
        <source>Read failed. Please retry.</source>
        <translation>Falha na leitura. Tente novamente.</translation>
    </message>
    <message>
        <source>Reading from device on %1</source>
        <translation>Lendo o dispositivo em %1</translation>
    </message>
    <message>
        <source>Reading from device</source>
        <translation>Lendo o dispositivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Read successful</source>
        <translation>Leitura concluída</translation>
    </message>
    <message>
        <source>Invalid device detected.</source>
        <translation>Dispositivo inválido detectado.</translation>
    </message>
    <message>
        <source>This device is in an invalid state.
No connection can be established. Aborting.</source>
        <translation>Este dispositivo está em um estado inválido.
Não é possível estabelecer uma conexão. Operação cancelada.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Please replace the battery immediately.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Substitua a bateria imediatamente.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Please refrain from using this device.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Não use este dispositivo.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-weight:600; color:#ff0000;&quot;&gt;The device&apos;s battery is LOW.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-weight:600; color:#ff0000;&quot;&gt;A bateria do dispositivo está FRACA.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Starting logger</source>
        <translation>Iniciando o registrador</translation>
    </message>
    <message>
        <source>There are modifications that were not written to the device.
Do you really wish to start the device?</source>
        <translation>Há modificações que não foram gravadas no dispositivo.
Deseja realmente iniciar o dispositivo?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Do you wish to start the device?
This operation cannot be undone.</source>
        <translation>Deseja iniciar o dispositivo?
Esta operação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Failed to start the device</source>
        <translation>Falha ao iniciar o dispositivo</translation>
    </message>
    <message>
        <source>Software START is disabled</source>
        <translation>START pelo software desativado</translation>
    </message>
    <message>
        <source>Software START is disabled on this logger.</source>
        <translation>O START pelo software está desativado neste registrador.</translation>
    </message>
    <message>
        <source>Unable to read the START settings of the device, so it was not started.
Please retry the Start operation.</source>
        <translation>Não foi possível ler as configurações de START do dispositivo; por isso, ele não foi iniciado.
Tente iniciar o dispositivo novamente.</translation>
    </message>
    <message>
        <source>Writing to device...</source>
        <translation>Gravando no dispositivo...</translation>
    </message>
    <message>
        <source>Writing to device</source>
        <translation>Gravando no dispositivo</translation>
    </message>
    <message>
        <source>Write procedure canceled by user.
Parameters on device may be in an undefined state.
Executing the procedure again is recommended.</source>
        <translation>Procedimento de gravação cancelado pelo usuário.
Os parâmetros do dispositivo podem estar em um estado indefinido.
Recomenda-se executar o procedimento novamente.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Write procedure failed.&lt;br&gt;Parameters on device may be in an undefined state.
Executing the procedure again is recommended.
If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Falha no procedimento de gravação.&lt;br&gt;Os parâmetros do dispositivo podem estar em um estado indefinido.
Recomenda-se executar o procedimento novamente.
Se o problema persistir, marque &lt;b&gt;Desativar leitura/gravação rápida&lt;/b&gt; em &lt;b&gt;Configurações&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Write successful</source>
        <translation>Gravação concluída</translation>
    </message>
    <message>
        <source>Write failed. Please retry</source>
        <translation>Falha na gravação. Tente novamente</translation>
    </message>
    <message>
        <source>Check your START/STOP dates</source>
        <translation>Verifique as datas de START/STOP</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your current settings for the automatic START and/or STOP dates are invalid (probably outdated). Please check the &lt;b&gt;Advanced Options&lt;/b&gt; panel before continuing with the &lt;b&gt;Write&lt;/b&gt; operation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;As datas de START e/ou STOP automáticos definidas atualmente são inválidas (provavelmente já passaram). Verifique o painel &lt;b&gt;Opções avançadas&lt;/b&gt; antes de continuar com a operação de &lt;b&gt;gravação&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save to preset</source>
        <translation>Salvar em uma predefinição</translation>
    </message>
    <message>
        <source>Succesfully saved </source>
        <translation>Salvo com sucesso: </translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Carregar predefinição</translation>
    </message>
    <message>
        <source>Unable to read from selected file. File is corrupted.</source>
        <translation>Não foi possível ler o arquivo selecionado. O arquivo está corrompido.</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>Carregado %1</translation>
    </message>
    <message>
        <source>Loaded preset sets a Time Zone (%1) but Time Configuration is currently disabled.
Time Zone will be ignored.</source>
        <translation>A predefinição carregada define um fuso horário (%1), mas a configuração de hora está desativada no momento.
O fuso horário será ignorado.</translation>
    </message>
    <message>
        <source>Loaded preset sets a Time Zone (%1) but Time Server(s) cannot be reached for synchronization.
Time Zone will be ignored.</source>
        <translation>A predefinição carregada define um fuso horário (%1), mas não é possível acessar os servidores de hora para a sincronização.
O fuso horário será ignorado.</translation>
    </message>
    <message>
        <source>Fetching time and date from server pool...</source>
        <translation>Obtendo data e hora do conjunto de servidores...</translation>
    </message>
    <message>
        <source>Fetching time and date from %1...</source>
        <translation>Obtendo data e hora de %1...</translation>
    </message>
    <message>
        <source>server pool</source>
        <translation>conjunto de servidores</translation>
    </message>
    <message>
        <source>Successfully fetched time and date from %1.</source>
        <translation>Data e hora obtidas com sucesso de %1.</translation>
    </message>
    <message>
        <source>Unable to fetch date and time from %1. Check your connections or try another server.</source>
        <translation>Não foi possível obter data e hora de %1. Verifique suas conexões ou tente outro servidor.</translation>
    </message>
    <message>
        <source>Changing Time Zone setting</source>
        <translation>Alteração do fuso horário</translation>
    </message>
    <message>
        <source>&lt;p&gt;There are automatic START/STOP dates that were configured using a different Time Zone setting. Please review these settings in the &lt;b&gt;Advanced Options&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Há datas de START/STOP automáticos configuradas com um fuso horário diferente. Verifique essas configurações no menu &lt;b&gt;Opções avançadas&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Updating time and date settings.</source>
        <translation>Atualizando as configurações de data e hora.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. The file does not exist.</source>
        <translation>Não foi possível ler o arquivo selecionado. O arquivo não existe.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. You are not allowed to read it.</source>
        <translation>Não foi possível ler o arquivo selecionado. Você não tem permissão para lê-lo.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. Its name leads to a loop of symbolic links.</source>
        <translation>Não foi possível ler o arquivo selecionado. O nome dele leva a um ciclo de links simbólicos.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It is a folder, not a file.</source>
        <translation>Não foi possível ler o arquivo selecionado. É uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It is not a file but a device, a pipe or a socket.</source>
        <translation>Não foi possível ler o arquivo selecionado. Não é um arquivo, mas um dispositivo, um pipe ou um socket.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It is too large to be a preset.</source>
        <translation>Não foi possível ler o arquivo selecionado. Ele é grande demais para ser uma predefinição.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It holds a line too long for a preset.</source>
        <translation>Não foi possível ler o arquivo selecionado. Ele contém uma linha longa demais para uma predefinição.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. Its content unpacks to more than a preset can hold: the file is damaged or forged.</source>
        <translation>Não foi possível ler o arquivo selecionado. O conteúdo dele se descompacta em mais do que uma predefinição pode conter: o arquivo está corrompido ou foi forjado.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It cannot be opened.</source>
        <translation>Não foi possível ler o arquivo selecionado. Ele não pode ser aberto.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Other policy bits: %1 → %2</source>
        <translation>Outros bits de políticas: %1 → %2</translation>
    </message>
    <message>
        <source>the password</source>
        <translation>a senha</translation>
    </message>
    <message>
        <source>Security settings in preset</source>
        <translation>Configurações de segurança na predefinição</translation>
    </message>
    <message>
        <source>Loading this preset changes the logger&apos;s security settings:</source>
        <translation>Carregar esta predefinição altera as configurações de segurança do registrador:</translation>
    </message>
    <message>
        <source>They reach the logger only when you click Write. Load the preset?</source>
        <translation>Elas só chegam ao registrador quando você clica em Gravar. Carregar a predefinição?</translation>
    </message>
    <message>
        <source>Preset of the old format</source>
        <translation>Predefinição no formato antigo</translation>
    </message>
    <message>
        <source>This preset is of the old format (1.0), which carries no integrity check: a damaged or changed value cannot be noticed. Check the loaded values before you write them to a logger.</source>
        <translation>Esta predefinição está no formato antigo (1.0), que não tem verificação de integridade: um valor corrompido ou alterado não pode ser detectado. Confira os valores carregados antes de gravá-los em um registrador.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Download site: &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Site de download: &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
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
        <translation>O registrador foi desconectado. Conecte-o novamente para lê-lo.</translation>
    </message>
    <message>
        <source>The logger was unplugged. Your edits are kept: plug it in again to carry on with it.</source>
        <translation>O registrador foi desconectado. Suas alterações foram mantidas: conecte-o novamente para continuar com ele.</translation>
    </message>
    <message>
        <source>Logger attached again</source>
        <translation>Registrador conectado novamente</translation>
    </message>
    <message>
        <source>The logger %1 is attached again.
Do you wish to reconnect to it and keep your edits?</source>
        <translation>O registrador %1 está conectado novamente.
Deseja reconectar-se a ele e manter suas alterações?</translation>
    </message>
    <message>
        <source>Another logger attached</source>
        <translation>Outro registrador conectado</translation>
    </message>
    <message>
        <source>Another logger (%1) is attached.
Reading it replaces your edits, which were not written to the logger %2.
Do you wish to read it?</source>
        <translation>Outro registrador (%1) está conectado.
Lê-lo substituirá suas alterações, que não foram gravadas no registrador %2.
Deseja lê-lo?</translation>
    </message>
    <message>
        <source>Reconnecting to the logger failed.
Your edits are kept: press Connect to try again.</source>
        <translation>Falha ao reconectar ao registrador.
Suas alterações foram mantidas: clique em Conectar para tentar novamente.</translation>
    </message>
    <message>
        <source>Reconnected to device on %1</source>
        <translation>Reconectado ao dispositivo em %1</translation>
    </message>
    <message>
        <source>Values not shown exactly</source>
        <translation>Valores não exibidos com exatidão</translation>
    </message>
    <message>
        <source>&lt;p&gt;The device holds values that the panels cannot show exactly or could not read:&lt;/p&gt;%1&lt;p&gt;They are marked in the panel. A Write replaces them with the values shown.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O dispositivo contém valores que os painéis não conseguem exibir com exatidão ou que não puderam ser lidos:&lt;/p&gt;%1&lt;p&gt;Eles estão destacados no painel. Uma gravação os substitui pelos valores exibidos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The logger was disconnected during the read.
Plug it in again to read it.</source>
        <translation>O registrador foi desconectado durante a leitura.
Conecte-o novamente para lê-lo.</translation>
    </message>
    <message>
        <source>Read failed. The connection was closed.</source>
        <translation>Falha na leitura. A conexão foi encerrada.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Read procedure failed: the device did not tell whether it is password protected, so nothing was read.&lt;br&gt;The connection was closed. Please connect again.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Falha no procedimento de leitura: o dispositivo não informou se está protegido por senha, por isso nada foi lido.&lt;br&gt;A conexão foi encerrada. Conecte-se novamente.&lt;br&gt;Se o problema persistir, marque &lt;b&gt;Desativar leitura/gravação rápida&lt;/b&gt; em &lt;b&gt;Configurações&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Em espera</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>This logger is recording. Its settings are shown read-only: it can be neither configured nor started.</source>
        <translation>Este registrador está registrando. Suas configurações são exibidas somente para leitura: ele não pode ser configurado nem iniciado.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>This logger has finished recording. Its settings are shown read-only.</source>
        <translation>Este registrador terminou o registro. Suas configurações são exibidas somente para leitura.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Desconhecido (%1)</translation>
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
        <translation>%1: a resposta do dispositivo &quot;%2&quot; não é um número; exibido como %3</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>%1: the device holds %2; shown as %3</source>
        <translation>%1: o dispositivo contém %2; exibido como %3</translation>
    </message>
    <message>
        <source>Started now, the device records with the settings it holds, not with your modifications. &quot;Write and Start&quot; writes them first and starts only if they were all written.</source>
        <translation>Se iniciado agora, o dispositivo registra com as configurações que contém, não com suas alterações. &quot;Gravar e iniciar&quot; as grava primeiro e só inicia se todas tiverem sido gravadas.</translation>
    </message>
    <message>
        <source>Write and Start</source>
        <translation>Gravar e iniciar</translation>
    </message>
    <message>
        <source>The device was not started, because the write did not complete.</source>
        <translation>O dispositivo não foi iniciado porque a gravação não foi concluída.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Recording started on %1 at %2</source>
        <translation>Registro iniciado em %1 às %2</translation>
    </message>
    <message>
        <source>Logger started</source>
        <translation>Registrador iniciado</translation>
    </message>
    <message>
        <source>Start failed</source>
        <translation>Falha ao iniciar</translation>
    </message>
    <message>
        <source>The logger answered: %1</source>
        <translation>O registrador respondeu: %1</translation>
    </message>
    <message>
        <source>Start failed: %1</source>
        <translation>Falha ao iniciar: %1</translation>
    </message>
    <message>
        <source>Start failed: software START is disabled</source>
        <translation>Falha ao iniciar: o START pelo software está desativado</translation>
    </message>
    <message>
        <source>The logger was disconnected during the start.
Whether it started is unknown: plug it in again to see its state.</source>
        <translation>O registrador foi desconectado durante o início.
Não se sabe se ele foi iniciado: conecte-o novamente para ver seu estado.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the write.
Your settings are kept: write them again once it is reconnected.</source>
        <translation>O registrador foi desconectado durante a gravação.
Suas configurações foram mantidas: grave-as novamente quando ele for reconectado.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Write incomplete: these report texts were not written to the device: %1.&lt;br&gt;Everything else was written. Please retry the Write operation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Gravação incompleta: estes textos do relatório não foram gravados no dispositivo: %1.&lt;br&gt;Todo o resto foi gravado. Repita a operação de gravação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Write incomplete</source>
        <translation>Gravação incompleta</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Remetente</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatário</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Shipment type</source>
        <translation>Tipo de remessa</translation>
    </message>
    <message>
        <source>Write to device</source>
        <translation>Gravar no dispositivo</translation>
    </message>
    <message>
        <source>&lt;p&gt;The device holds values that the panels cannot show exactly or could not read:&lt;/p&gt;%1&lt;p&gt;Writing replaces them with the values shown. Do you wish to write?&lt;/p&gt;</source>
        <translation>&lt;p&gt;O dispositivo contém valores que os painéis não conseguem exibir com exatidão ou que não puderam ser lidos:&lt;/p&gt;%1&lt;p&gt;A gravação os substitui pelos valores exibidos. Deseja gravar?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sa&amp;mpling time</source>
        <translation>Inter&amp;valo de amostragem</translation>
    </message>
    <message>
        <source>Start de&amp;lay</source>
        <translation>Atra&amp;so de início</translation>
    </message>
    <message>
        <source>&amp;Operating temperature range</source>
        <translation>&amp;Faixa de temperatura de operação</translation>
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
        <translation>Desativar alterações pelo &amp;botão</translation>
    </message>
    <message>
        <source>&amp;Advanced Options</source>
        <translation>&amp;Opções avançadas</translation>
    </message>
    <message>
        <source>S&amp;ender:</source>
        <translation>&amp;Remetente:</translation>
    </message>
    <message>
        <source>Reci&amp;pient:</source>
        <translation>&amp;Destinatário:</translation>
    </message>
    <message>
        <source>&amp;Information:</source>
        <translation>Informaçõ&amp;es:</translation>
    </message>
    <message>
        <source>Barcode on lo&amp;gger:</source>
        <translation>Código de barras &amp;no registrador:</translation>
    </message>
    <message>
        <source>Shipment t&amp;ype:</source>
        <translation>&amp;Tipo de remessa:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Ler</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Gravar</translation>
    </message>
    <message>
        <source>&amp;Defaut preset    </source>
        <translation>&amp;Predefinição padrão    </translation>
    </message>
    <message>
        <source>&amp;Start  </source>
        <translation>&amp;Iniciar  </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Save all to preset</source>
        <translation>Salvar &amp;tudo em uma predefinição</translation>
    </message>
    <message>
        <source>&amp;Load from preset</source>
        <translation>Carregar &amp;de uma predefinição</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>&amp;Ajuda online</translation>
    </message>
    <message>
        <source>&amp;Quickstart guide</source>
        <translation>&amp;Guia de início rápido</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Change the time zone of the device</source>
        <translation>Alterar o fuso horário do dispositivo</translation>
    </message>
    <message>
        <source>Time Zone Editor</source>
        <translation>Editor de fuso horário</translation>
    </message>
    <message>
        <source>Dis&amp;connect</source>
        <translation>Des&amp;conectar</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Histórico...</translation>
    </message>
    <message>
        <source>The security policies ask for a password, but no password is set.
Do you wish to write without a password?</source>
        <translation>As políticas de segurança pedem uma senha, mas nenhuma senha foi definida.
Deseja gravar sem senha?</translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation>Desbloquear dispositivo</translation>
    </message>
    <message>
        <source>Failed while trying to unlock device.</source>
        <translation>Falha ao tentar desbloquear o dispositivo.</translation>
    </message>
    <message>
        <source>Verifying the settings on the device</source>
        <translation>Verificando as configurações no dispositivo</translation>
    </message>
    <message>
        <source>Write successful and verified</source>
        <translation>Gravação concluída e verificada</translation>
    </message>
    <message>
        <source>Write not verified: the device holds other values</source>
        <translation>Gravação não verificada: o dispositivo contém outros valores</translation>
    </message>
    <message>
        <source>%1: written &quot;%2&quot;, found &quot;%3&quot;</source>
        <translation>%1: gravado “%2”, encontrado “%3”</translation>
    </message>
    <message>
        <source>Write not verified</source>
        <translation>Gravação não verificada</translation>
    </message>
    <message>
        <source>The settings were written, but reading them back shows other values on the device:</source>
        <translation>As configurações foram gravadas, mas a releitura mostra outros valores no dispositivo:</translation>
    </message>
    <message>
        <source>Please retry the Write operation.</source>
        <translation>Repita a operação de gravação.</translation>
    </message>
    <message>
        <source>Write not verified: reading back failed</source>
        <translation>Gravação não verificada: a releitura falhou</translation>
    </message>
    <message>
        <source>The settings were written, but reading them back failed, so they are not verified.
Please retry the Write operation.</source>
        <translation>As configurações foram gravadas, mas a releitura falhou; portanto, não estão verificadas.
Repita a operação de gravação.</translation>
    </message>
    <message>
        <source>The configuration records cannot be opened, so this was not recorded: %1</source>
        <translation>Os registros de configuração não podem ser abertos; por isso, isto não foi registrado: %1</translation>
    </message>
    <message>
        <source>The configuration record could not be stored yet: %1
It is kept and stored as soon as possible; it is lost if the program ends before.</source>
        <translation>O registro de configuração ainda não pôde ser armazenado: %1
Ele é mantido e armazenado assim que possível; será perdido se o programa terminar antes.</translation>
    </message>
    <message>
        <source>The configuration record could not be kept: %1</source>
        <translation>Não foi possível manter o registro de configuração: %1</translation>
    </message>
    <message>
        <source>Records waiting for the records server: %1</source>
        <translation>Registros aguardando o servidor de registros: %1</translation>
    </message>
    <message>
        <source>Configuration records</source>
        <translation>Registros de configuração</translation>
    </message>
    <message>
        <source>Save &amp;certificate...</source>
        <translation>Salvar &amp;certificado...</translation>
    </message>
    <message>
        <source>Write refused: the reference time is beyond the logger&apos;s clock</source>
        <translation>Gravação recusada: a hora de referência ultrapassa o relógio do registrador</translation>
    </message>
    <message>
        <source>Write successful and verified; not checkable by read-back: %1</source>
        <translation>Gravação concluída e verificada; não verificável por releitura: %1</translation>
    </message>
    <message>
        <source>Unable to fetch date and time from %1. %2.</source>
        <translation>Não foi possível obter data e hora de %1. %2.</translation>
    </message>
    <message>
        <source>Locked logger attached</source>
        <translation>Registrador bloqueado conectado</translation>
    </message>
    <message>
        <source>A locked logger was attached: unlock it to see whether it is the one you were editing.
Do you wish to unlock it?</source>
        <translation>Um registrador bloqueado foi conectado: desbloqueie-o para ver se é o que você estava editando.
Deseja desbloqueá-lo?</translation>
    </message>
    <message>
        <source>The record that this write began was not stored first: had the program ended during the write, nothing would show that the logger may be half-written.</source>
        <translation>O registro do início desta gravação não foi guardado antes: se o programa tivesse terminado durante a gravação, nada mostraria que o registrador pode ter ficado gravado pela metade.</translation>
    </message>
    <message>
        <source>The last write to this logger did not complete: write it again before starting.</source>
        <translation>A última gravação neste registrador não foi concluída: grave-o de novo antes de iniciá-lo.</translation>
    </message>
    <message>
        <source>Do you wish to start it all the same?</source>
        <translation>Deseja iniciá-lo mesmo assim?</translation>
    </message>
    <message>
        <source>&lt;p&gt;The device was read again before the start, to record what it holds, and the read failed, so it was not started.&lt;br&gt;Please retry the Start operation.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O dispositivo foi lido de novo antes do início, para registrar o que contém, e a leitura falhou, então ele não foi iniciado.&lt;br&gt;Repita a operação de início.&lt;br&gt;Se o problema persistir, marque &lt;b&gt;Desativar leitura/gravação rápida&lt;/b&gt; em &lt;b&gt;Configurações&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Not started: the last write did not complete</source>
        <translation>Não iniciado: a última gravação não foi concluída</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Password protected device</source>
        <translation>Dispositivo protegido por senha</translation>
    </message>
    <message>
        <source>This device is password protected. Please unlock it to continue:</source>
        <translation>Este dispositivo está protegido por senha. Desbloqueie-o para continuar:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mais...</translation>
    </message>
    <message>
        <source>Logger Information</source>
        <translation>Informações do registrador</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>Remetente:</translation>
    </message>
    <message>
        <source>Recipient:</source>
        <translation>Destinatário:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informações:</translation>
    </message>
    <message>
        <source>Less...</source>
        <translation>Menos...</translation>
    </message>
    <message>
        <source>The device is in the IDLE state.
After unlocking, it will be configurable with this tool.</source>
        <translation>O dispositivo está no estado IDLE.
Após o desbloqueio, ele poderá ser configurado com esta ferramenta.</translation>
    </message>
    <message>
        <source>The device is in the FINISHED state.
After unlocking, the measurement reports will become available.</source>
        <translation>O dispositivo está no estado FINISHED.
Após o desbloqueio, os relatórios de medição ficarão disponíveis.</translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation>Desbloquear dispositivo</translation>
    </message>
    <message>
        <source>Failed while trying to unlock device.</source>
        <translation>Falha ao tentar desbloquear o dispositivo.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Senha incorreta.</translation>
    </message>
</context>
<context>
    <name>PasswordSource</name>
    <message>
        <source>The password file %1 cannot be read: %2.</source>
        <translation>Não é possível ler o arquivo de senha %1: %2.</translation>
    </message>
    <message>
        <source>The password file %1 is no regular file.</source>
        <translation>O arquivo de senha %1 não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The password file %1 may be read or changed by every user of this computer; make it yours alone (chmod 600).</source>
        <translation>O arquivo de senha %1 pode ser lido ou alterado por qualquer usuário deste computador; deixe-o só para você (chmod 600).</translation>
    </message>
    <message>
        <source>The password file %1 is too large for a password.</source>
        <translation>O arquivo de senha %1 é grande demais para uma senha.</translation>
    </message>
    <message>
        <source>The password file %1 may be read by its group.</source>
        <translation>O arquivo de senha %1 pode ser lido pelo seu grupo.</translation>
    </message>
</context>
<context>
    <name>PresetInput</name>
    <message>
        <source>The preset %1 cannot be used: %2.</source>
        <translation>Não é possível usar a predefinição %1: %2.</translation>
    </message>
    <message>
        <source>The preset %1 has the old format 1.0, which has no checksum: damage to it cannot be noticed.</source>
        <translation>A predefinição %1 tem o formato antigo 1.0, sem soma de verificação: danos nela não podem ser notados.</translation>
    </message>
    <message>
        <source>--set does not take the password, which every user could read on the command line; put it into the preset.</source>
        <translation>--set não aceita a senha, que qualquer usuário poderia ler na linha de comando; coloque-a na predefinição.</translation>
    </message>
    <message>
        <source>--set takes KEY=VALUE, not &quot;%1&quot;.</source>
        <translation>--set aceita CHAVE=VALOR, não “%1”.</translation>
    </message>
    <message>
        <source>--set: &quot;%1&quot; is no preset key. The keys are: %2.</source>
        <translation>--set: “%1” não é uma chave de predefinição. As chaves são: %2.</translation>
    </message>
    <message>
        <source>--set %1=%2: %1 takes %3.</source>
        <translation>--set %1=%2: %1 aceita %3.</translation>
    </message>
    <message>
        <source>degrees Celsius, such as 2, -30 or 8.5</source>
        <translation>graus Celsius, como 2, -30 ou 8.5</translation>
    </message>
    <message>
        <source>seconds in whole minutes from 60 to 57600, such as 900</source>
        <translation>segundos em minutos inteiros de 60 a 57600, como 900</translation>
    </message>
    <message>
        <source>Air, Land, Sea, or nothing for no shipment type</source>
        <translation>Air, Land, Sea, ou nada para nenhum tipo de remessa</translation>
    </message>
    <message>
        <source>1 (on) or 0 (off)</source>
        <translation>1 (ligado) ou 0 (desligado)</translation>
    </message>
    <message>
        <source>the policies word, a number from 0 to 65535</source>
        <translation>a palavra de políticas, um número de 0 a 65535</translation>
    </message>
    <message>
        <source>a date as hh:mm:ss dd/MM/yyyy on the logger&apos;s clock, such as 08:00:00 24/12/2026</source>
        <translation>uma data como hh:mm:ss dd/MM/yyyy no relógio do registrador, como 08:00:00 24/12/2026</translation>
    </message>
    <message>
        <source>whole minutes from 1 to 960</source>
        <translation>minutos inteiros de 1 a 960</translation>
    </message>
    <message>
        <source>The preset&apos;s sampling time (%1 = %2 s) is none the tool writes: %3.</source>
        <translation>O intervalo de amostragem da predefinição (%1 = %2 s) não é um que a ferramenta grave: %3.</translation>
    </message>
    <message>
        <source>The preset&apos;s start delay (%1 = %2 s) is none the tool writes: %3.</source>
        <translation>O atraso de início da predefinição (%1 = %2 s) não é um que a ferramenta grave: %3.</translation>
    </message>
    <message>
        <source>The %1 text goes out as the logger can hold it: &quot;%2&quot;.</source>
        <translation>O texto %1 é enviado como o registrador consegue guardá-lo: “%2”.</translation>
    </message>
    <message>
        <source>The preset&apos;s temperature range (%1 = %2, %3 = %4) is none the tool writes: hundredths of a degree, the minimum from %5 to %6 °C, the maximum from %7 to %8 °C.</source>
        <translation>A faixa de temperatura da predefinição (%1 = %2, %3 = %4) não é uma que a ferramenta grave: centésimos de grau, o mínimo de %5 a %6 °C, o máximo de %7 a %8 °C.</translation>
    </message>
    <message>
        <source>The preset&apos;s temperature range (%1 to %2 °C) is narrower than one degree.</source>
        <translation>A faixa de temperatura da predefinição (%1 a %2 °C) é menor que um grau.</translation>
    </message>
</context>
<context>
    <name>ReadVerb</name>
    <message>
        <source>the configuration of loggers</source>
        <translation>a configuração dos registradores</translation>
    </message>
</context>
<context>
    <name>RecordBook</name>
    <message>
        <source>The configuration records are not open.</source>
        <translation>Os registros de configuração não estão abertos.</translation>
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
        <translation>Como lido</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Como gravado</translation>
    </message>
    <message>
        <source>Read back</source>
        <translation>Relido</translation>
    </message>
</context>
<context>
    <name>RecordCsv</name>
    <message>
        <source>The records could not be written: %1</source>
        <translation>Não foi possível gravar os registros: %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>RecordDatabase</name>
    <message>
        <source>The SQLite driver of Qt is not installed (package libqt5sql5-sqlite).</source>
        <translation>O driver SQLite do Qt não está instalado (pacote libqt5sql5-sqlite).</translation>
    </message>
    <message>
        <source>The PostgreSQL driver of Qt is not installed (package libqt5sql5-psql).</source>
        <translation>O driver PostgreSQL do Qt não está instalado (pacote libqt5sql5-psql).</translation>
    </message>
    <message>
        <source>The tool cannot connect to the records server %1: %2</source>
        <translation>A ferramenta não consegue se conectar ao servidor de registros %1: %2</translation>
    </message>
    <message>
        <source>The records server %1 reported an error: %2</source>
        <translation>O servidor de registros %1 informou um erro: %2</translation>
    </message>
    <message>
        <source>The records database %1 is locked by another program.</source>
        <translation>O banco de dados de registros %1 está bloqueado por outro programa.</translation>
    </message>
    <message>
        <source>The disk holding the records database %1 is full.</source>
        <translation>O disco que contém o banco de dados de registros %1 está cheio.</translation>
    </message>
    <message>
        <source>The records database %1 is damaged or not a records database: %2</source>
        <translation>O banco de dados de registros %1 está danificado ou não é um banco de dados de registros: %2</translation>
    </message>
    <message>
        <source>The records database %1 cannot be written: %2</source>
        <translation>Não é possível gravar no banco de dados de registros %1: %2</translation>
    </message>
    <message>
        <source>The records database %1 reported an error: %2</source>
        <translation>O banco de dados de registros %1 informou um erro: %2</translation>
    </message>
    <message>
        <source>%1 is not a records database.</source>
        <translation>%1 não é um banco de dados de registros.</translation>
    </message>
    <message>
        <source>The records database %1 was written by a newer version of the tool.</source>
        <translation>O banco de dados de registros %1 foi gravado por uma versão mais recente da ferramenta.</translation>
    </message>
    <message>
        <source>The records server %1 has no configuration records table: set it up with %2 (%3).</source>
        <translation>O servidor de registros %1 não tem a tabela de registros de configuração: configure-a com %2 (%3).</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message numerus="yes">
        <source>%n record(s) have not reached the records server yet (%1); those in the local outbox go with a later run.</source>
        <translation>
            <numerusform>%n registro ainda não chegou ao servidor de registros (%1); os da caixa de saída local seguem numa execução posterior.</numerusform>
            <numerusform>%n registros ainda não chegaram ao servidor de registros (%1); os da caixa de saída local seguem numa execução posterior.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be stored and are lost: %1</source>
        <translation>
            <numerusform>%n registro não pôde ser armazenado e foi perdido: %1</numerusform>
            <numerusform>%n registros não puderam ser armazenados e foram perdidos: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordOutbox</name>
    <message>
        <source>A record waiting for the server is damaged (waiting entry %1).</source>
        <translation>Um registro aguardando o servidor está danificado (entrada em espera %1).</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>The records database is damaged: %1</source>
        <translation>O banco de dados de registros está danificado: %1</translation>
    </message>
    <message>
        <source>The protection of the records against changes was removed (trigger %1 is missing).</source>
        <translation>A proteção dos registros contra alterações foi removida (o gatilho %1 está ausente).</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Default Preset</source>
        <translation>Predefinição padrão</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Device Time Configuration</source>
        <translation>Configuração de hora do dispositivo</translation>
    </message>
    <message>
        <source>Enable/disable Time Zone Editor functinality.</source>
        <translation>Ativa ou desativa o editor de fuso horário.</translation>
    </message>
    <message>
        <source>Enforce use of time server</source>
        <translation>Impor o uso do servidor de hora</translation>
    </message>
    <message>
        <source>Fetch time reference from time server instead of using local computer time.</source>
        <translation>Obtém a hora de referência do servidor de hora em vez de usar a hora local do computador.</translation>
    </message>
    <message>
        <source>Fetch time reference from multiple servers. Using single servers is disencouraged, as they may send slightly outdated references.</source>
        <translation>Obtém a hora de referência de vários servidores. O uso de um único servidor não é recomendado, pois ele pode enviar uma referência ligeiramente desatualizada.</translation>
    </message>
    <message>
        <source>General Device Settings</source>
        <translation>Configurações gerais do dispositivo</translation>
    </message>
    <message>
        <source>Disables the standard fast Read/Write. Recommended if the computer is facing issues during Read/Write operations to the device.</source>
        <translation>Desativa a leitura/gravação rápida padrão. Recomendado se o computador apresentar problemas durante a leitura ou a gravação no dispositivo.</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Select preset</source>
        <translation>Selecionar uma predefinição</translation>
    </message>
    <message>
        <source>&amp;Preset file:</source>
        <translation>&amp;Arquivo de predefinição:</translation>
    </message>
    <message>
        <source>Choose the default preset file</source>
        <translation>Escolher o arquivo da predefinição padrão</translation>
    </message>
    <message>
        <source>Choose preset file</source>
        <translation>Escolher arquivo de predefinição</translation>
    </message>
    <message>
        <source>&amp;Enable preset</source>
        <translation>Ativar &amp;predefinição</translation>
    </message>
    <message>
        <source>Application &amp;font size:</source>
        <translation>&amp;Tamanho da fonte do aplicativo:</translation>
    </message>
    <message>
        <source>Application &amp;language:</source>
        <translation>&amp;Idioma do aplicativo:</translation>
    </message>
    <message>
        <source>Time &amp;Server (NTP):</source>
        <translation>&amp;Servidor de hora (NTP):</translation>
    </message>
    <message>
        <source>&amp;Disable Time Configuration</source>
        <translation>&amp;Desativar a configuração de hora</translation>
    </message>
    <message>
        <source>Use &amp;multiple time servers (recommended)</source>
        <translation>&amp;Usar vários servidores de hora (recomendado)</translation>
    </message>
    <message>
        <source>Disable fast &amp;Read/Write (recommended for slower computers)</source>
        <translation>Desativar &amp;leitura/gravação rápida (recomendado para computadores mais lentos)</translation>
    </message>
    <message>
        <source>&amp;Verify after writing</source>
        <translation>&amp;Verificar após gravar</translation>
    </message>
    <message>
        <source>Reads the settings back from the logger after every write and compares them with what was written. Off, a write only sends them.</source>
        <translation>Lê de volta as configurações do registrador após cada gravação e as compara com o que foi gravado. Desativado, a gravação apenas as envia.</translation>
    </message>
    <message>
        <source>Configuration Records</source>
        <translation>Registros de configuração</translation>
    </message>
    <message>
        <source>Every write, verification and start is recorded in vlrecords.db beside the settings file. With a records server, the records wait there until the server can be reached.</source>
        <translation>Cada gravação, verificação e início é registrado em vlrecords.db, ao lado do arquivo de configurações. Com um servidor de registros, os registros aguardam ali até que o servidor possa ser alcançado.</translation>
    </message>
    <message>
        <source>Use a records server for several s&amp;tations (PostgreSQL)</source>
        <translation>Usar um servidor de registros para várias &amp;estações (PostgreSQL)</translation>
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
        <translation>&amp;Banco de dados:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>Usuá&amp;rio:</translation>
    </message>
    <message>
        <source>The server&apos;s password is never kept in the settings: PostgreSQL reads it from its own password file (~/.pgpass, or the file PGPASSFILE names).</source>
        <translation>A senha do servidor nunca é guardada nas configurações: o PostgreSQL a lê do seu próprio arquivo de senhas (~/.pgpass, ou o arquivo que PGPASSFILE indicar).</translation>
    </message>
    <message>
        <source>Configuration Certificates</source>
        <translation>Certificados de configuração</translation>
    </message>
    <message>
        <source>The certificates name the operator and the site as the person and place that configured the loggers, beside a line for the signature.</source>
        <translation>Os certificados indicam o operador e o local como a pessoa e o lugar que configuraram os registradores, ao lado de uma linha para a assinatura.</translation>
    </message>
    <message>
        <source>Operator&apos;s &amp;name:</source>
        <translation>&amp;Nome do operador:</translation>
    </message>
    <message>
        <source>The name printed as the operator&apos;s on the certificates. Left empty, the full name of your account.</source>
        <translation>O nome que os certificados imprimem como o do operador. Se ficar vazio, o nome completo da sua conta.</translation>
    </message>
    <message>
        <source>S&amp;ite or company:</source>
        <translation>Local ou e&amp;mpresa:</translation>
    </message>
    <message>
        <source>The site or company of this station, as the certificates print it.</source>
        <translation>O local ou a empresa desta estação, como os certificados o imprimem.</translation>
    </message>
</context>
<context>
    <name>StartVerb</name>
    <message>
        <source>Start a logger whose last write, as the station&apos;s records tell, did not complete (failed, cancelled, unplugged, killed, or read back otherwise) all the same; without it such a logger is not started (exit status 1).</source>
        <translation>Inicia mesmo assim um registrador cuja última gravação, segundo os registros da estação, não foi concluída (falhou, cancelada, desconectado, programa encerrado ou relida diferente); sem ela, tal registrador não é iniciado (status de saída 1).</translation>
    </message>
    <message>
        <source>start the recording</source>
        <translation>inicia a gravação</translation>
    </message>
</context>
<context>
    <name>TimeManager</name>
    <message>
        <source>No time server answered</source>
        <translation>Nenhum servidor de hora respondeu</translation>
    </message>
    <message>
        <source>The time servers disagree</source>
        <translation>Os servidores de hora não concordam</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time Zone Editor</source>
        <translation>Editor de fuso horário</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Hora de referência</translation>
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
        <translation>Hora local:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Data/hora atual:</translation>
    </message>
    <message>
        <source>Updated date/time:</source>
        <translation>Nova data/hora:</translation>
    </message>
    <message>
        <source> (Time Zone Unknown)</source>
        <translation> (fuso horário desconhecido)</translation>
    </message>
    <message>
        <source>Server pool</source>
        <translation>Vários servidores de hora</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Are you sure you want to change the device&apos;s time setting?</source>
        <translation>Tem certeza de que deseja alterar a configuração de hora do dispositivo?</translation>
    </message>
    <message>
        <source>&amp;Set to:</source>
        <translation>&amp;Novo fuso horário:</translation>
    </message>
</context>
<context>
    <name>VelmoraCli</name>
    <message>
        <source>&quot;velmora-cli --help&quot; lists the commands and their options.</source>
        <translation>“velmora-cli --help” lista os comandos e suas opções.</translation>
    </message>
    <message>
        <source>The settings cannot be read (%1); the defaults apply.</source>
        <translation>Não é possível ler as configurações (%1); valem os padrões.</translation>
    </message>
    <message>
        <source>The output cannot be written.</source>
        <translation>Não é possível escrever a saída.</translation>
    </message>
    <message>
        <source>The configuration records cannot be opened: %1</source>
        <translation>Não é possível abrir os registros de configuração: %1</translation>
    </message>
    <message>
        <source>The preset&apos;s time zone &quot;%1&quot; is none the tool knows.</source>
        <translation>A ferramenta não conhece o fuso horário “%1” da predefinição.</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>número de série %1</translation>
    </message>
    <message>
        <source>No logger is attached.</source>
        <translation>Nenhum registrador está conectado.</translation>
    </message>
    <message>
        <source>Several loggers are attached (%1): name one with --port or --serial, or give --all.</source>
        <translation>Há vários registradores conectados (%1): indique um com --port ou --serial, ou use --all.</translation>
    </message>
    <message>
        <source>the time server pool</source>
        <translation>o grupo de servidores de hora</translation>
    </message>
    <message>
        <source>Fetching the time from %1...</source>
        <translation>Obtendo a hora de %1...</translation>
    </message>
    <message>
        <source>No answer from %1: the loggers&apos; clocks and time zones are not set, and the records use this computer&apos;s clock.</source>
        <translation>Sem resposta de %1: relógios e fusos horários dos registradores não são ajustados, e os registros usam o relógio deste computador.</translation>
    </message>
    <message>
        <source>Starting cannot be undone, so it is asked first, and there is no terminal to ask: give --yes to start without asking.</source>
        <translation>O início não pode ser desfeito, por isso é perguntado antes, e não há terminal para perguntar: use --yes para iniciar sem perguntar.</translation>
    </message>
    <message>
        <source>The configuration records cannot be kept: %1. The loggers are configured all the same.</source>
        <translation>Não é possível guardar os registros de configuração: %1. Os registradores são configurados mesmo assim.</translation>
    </message>
    <message>
        <source>The preset&apos;s time zone %1 is not written, as the clocks are not set.</source>
        <translation>O fuso horário %1 da predefinição não é gravado, pois os relógios não são ajustados.</translation>
    </message>
    <message>
        <source>%1 (%2): the loggers&apos; clocks and time zones are not set, and the records use this computer&apos;s clock.</source>
        <translation>%1 (%2): relógios e fusos horários dos registradores não são ajustados, e os registros usam o relógio deste computador.</translation>
    </message>
    <message>
        <source>%1 is the logger %2 again: it is worked on once.</source>
        <translation>%1 é de novo o registrador %2: é tratado uma só vez.</translation>
    </message>
</context>
<context>
    <name>VelmoraInterface</name>
    <message>
        <source>I/O error when reading %1: %2</source>
        <translation>Erro de E/S ao ler %1: %2</translation>
    </message>
</context>
<context>
    <name>VerifyVerb</name>
    <message>
        <source>compare loggers with a preset, without writing</source>
        <translation>compara os registradores com uma predefinição, sem gravar</translation>
    </message>
</context>
<context>
    <name>WriteVerb</name>
    <message>
        <source>Do not read the configuration back after writing.</source>
        <translation>Não relê a configuração após a gravação.</translation>
    </message>
    <message>
        <source>Start each logger once its write verified; a logger whose write did not verify is never started.</source>
        <translation>Inicia cada registrador assim que a gravação for verificada; um registrador cuja gravação não foi verificada nunca é iniciado.</translation>
    </message>
    <message>
        <source>write a preset to loggers, read it back and compare (--start: then start them)</source>
        <translation>grava uma predefinição nos registradores, relê e compara (--start: depois os inicia)</translation>
    </message>
    <message>
        <source>--start starts a logger only after its write verified; it cannot go with --no-verify.</source>
        <translation>--start só inicia um registrador após uma gravação verificada; não pode ir com --no-verify.</translation>
    </message>
    <message>
        <source>--yes answers the start question; it goes with --start.</source>
        <translation>--yes responde à pergunta de início; vai com --start.</translation>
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
        <translation>Intervalo de amostragem</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Atraso de início</translation>
    </message>
    <message>
        <source>Button lock</source>
        <translation>Bloqueio do botão</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Remetente</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinatário</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Shipment type</source>
        <translation>Tipo de remessa</translation>
    </message>
    <message>
        <source>Security and START/STOP policies</source>
        <translation>Políticas de segurança e de START/STOP</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso horário</translation>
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
        <translation>Senha</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Prepares a Velmora USB temperature data logger for a shipment: reads and sets its configuration, report texts and clock, and starts the recording.</source>
        <translation>Prepara um registrador de dados de temperatura USB Velmora para uma remessa: lê e ajusta a configuração, os textos do relatório e o relógio, e inicia a gravação.</translation>
    </message>
    <message>
        <source>Print the diagnostic log as well.</source>
        <translation>Mostrar também o registro de diagnóstico.</translation>
    </message>
</context>
</TS>
