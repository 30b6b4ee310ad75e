<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Data/hora da última redefinição:</translation>
    </message>
    <message>
        <source>Date/time on device:</source>
        <translation>Data/hora no dispositivo:</translation>
    </message>
    <message>
        <source>Time Zone on device:</source>
        <translation>Fuso horário no dispositivo:</translation>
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
        <translation>Intervalo personalizado (minutos):</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Atraso de início</translation>
    </message>
    <message>
        <source>Custom delay (minutes)</source>
        <translation>Atraso personalizado (minutos)</translation>
    </message>
    <message>
        <source>Operating temperature range</source>
        <translation>Faixa de temperatura de operação</translation>
    </message>
    <message>
        <source>Minimum (°C):</source>
        <translation>Mínima (°C):</translation>
    </message>
    <message>
        <source>Maximum (°C):</source>
        <translation>Máxima (°C):</translation>
    </message>
    <message>
        <source>Disable changes via button</source>
        <translation>Desativar alterações pelo botão</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opções avançadas</translation>
    </message>
    <message>
        <source>Report Information (optional)</source>
        <translation>Informações do relatório (opcional)</translation>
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
        <source>Tracking Information (optional)</source>
        <translation>Informações de rastreamento (opcional)</translation>
    </message>
    <message>
        <source>Barcode on logger:</source>
        <translation>Código de barras no registrador:</translation>
    </message>
    <message>
        <source>Shipment type:</source>
        <translation>Tipo de remessa:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Defaut preset    </source>
        <translation>Predefinição padrão    </translation>
    </message>
    <message>
        <source>Start  </source>
        <translation>Iniciar  </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Save all to preset</source>
        <translation>Salvar tudo em uma predefinição</translation>
    </message>
    <message>
        <source>Load from preset</source>
        <translation>Carregar de uma predefinição</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Ajuda online</translation>
    </message>
    <message>
        <source>Quickstart guide</source>
        <translation>Guia de início rápido</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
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
        <source>Enable preset</source>
        <translation>Ativar predefinição</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Application font size:</source>
        <translation>Tamanho da fonte do aplicativo:</translation>
    </message>
    <message>
        <source>Application language:</source>
        <translation>Idioma do aplicativo:</translation>
    </message>
    <message>
        <source>Device Time Configuration</source>
        <translation>Configuração de hora do dispositivo</translation>
    </message>
    <message>
        <source>Time Server (NTP):</source>
        <translation>Servidor de hora (NTP):</translation>
    </message>
    <message>
        <source>Disable Time Configuration</source>
        <translation>Desativar a configuração de hora</translation>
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
        <source>Use multiple time servers (recommended)</source>
        <translation>Usar vários servidores de hora (recomendado)</translation>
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
        <source>Disable fast Read/Write (recommended for slower computers)</source>
        <translation>Desativar leitura/gravação rápida (recomendado para computadores mais lentos)</translation>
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
</context>
<context>
    <name>VelmoraInterface</name>
    <message>
        <source>I/O error when reading %1: %2</source>
        <translation>Erro de E/S ao ler %1: %2</translation>
    </message>
</context>
</TS>
