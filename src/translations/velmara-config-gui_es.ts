<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>Fecha/hora del último reinicio:</translation>
    </message>
    <message>
        <source>Date/time on device:</source>
        <translation>Fecha/hora en el dispositivo:</translation>
    </message>
    <message>
        <source>Time Zone on device:</source>
        <translation>Zona horaria en el dispositivo:</translation>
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
        <translation>Intervalo personalizado (minutos):</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Retardo de inicio</translation>
    </message>
    <message>
        <source>Custom delay (minutes)</source>
        <translation>Retardo personalizado (minutos)</translation>
    </message>
    <message>
        <source>Operating temperature range</source>
        <translation>Rango de temperatura de funcionamiento</translation>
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
        <translation>Desactivar los cambios mediante el botón</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Report Information (optional)</source>
        <translation>Información del informe (opcional)</translation>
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
        <source>Tracking Information (optional)</source>
        <translation>Información de seguimiento (opcional)</translation>
    </message>
    <message>
        <source>Barcode on logger:</source>
        <translation>Código de barras del registrador:</translation>
    </message>
    <message>
        <source>Shipment type:</source>
        <translation>Tipo de envío:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Defaut preset    </source>
        <translation>Preajuste predeterminado    </translation>
    </message>
    <message>
        <source>Start  </source>
        <translation>Iniciar  </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Save all to preset</source>
        <translation>Guardar todo en un preajuste</translation>
    </message>
    <message>
        <source>Load from preset</source>
        <translation>Cargar desde un preajuste</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>Quickstart guide</source>
        <translation>Guía de inicio rápido</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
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
        <source>Enable preset</source>
        <translation>Activar preajuste</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Application font size:</source>
        <translation>Tamaño de letra de la aplicación:</translation>
    </message>
    <message>
        <source>Application language:</source>
        <translation>Idioma de la aplicación:</translation>
    </message>
    <message>
        <source>Device Time Configuration</source>
        <translation>Configuración de la hora del dispositivo</translation>
    </message>
    <message>
        <source>Time Server (NTP):</source>
        <translation>Servidor de hora (NTP):</translation>
    </message>
    <message>
        <source>Disable Time Configuration</source>
        <translation>Desactivar la configuración de la hora</translation>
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
        <source>Use multiple time servers (recommended)</source>
        <translation>Usar varios servidores de hora (recomendado)</translation>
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
        <source>Disable fast Read/Write (recommended for slower computers)</source>
        <translation>Desactivar lectura/escritura rápida (recomendado para ordenadores lentos)</translation>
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
</context>
<context>
    <name>VelmoraInterface</name>
    <message>
        <source>I/O error when reading %1: %2</source>
        <translation>Error de E/S al leer %1: %2</translation>
    </message>
</context>
</TS>
