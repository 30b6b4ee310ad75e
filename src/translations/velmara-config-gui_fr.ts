<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MainWindow</name>
    <message>
        <source>Device Information</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Nom de l&apos;appareil&#xa0;: </translation>
    </message>
    <message>
        <source>Firmware Version: </source>
        <translation>Version du firmware&#xa0;: </translation>
    </message>
    <message>
        <source>Hardware Revision:</source>
        <translation>Révision matérielle&#xa0;:</translation>
    </message>
    <message>
        <source>Internal ID: </source>
        <translation>ID interne&#xa0;: </translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Date/time of last reset:</source>
        <translation>Date/heure de la dernière réinitialisation&#xa0;:</translation>
    </message>
    <message>
        <source>Date/time on device:</source>
        <translation>Date/heure de l&apos;appareil&#xa0;:</translation>
    </message>
    <message>
        <source>Time Zone on device:</source>
        <translation>Fuseau horaire de l&apos;appareil&#xa0;:</translation>
    </message>
    <message>
        <source>Device Setup</source>
        <translation>Configuration de l&apos;appareil</translation>
    </message>
    <message>
        <source>Sampling time</source>
        <translation>Intervalle d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Custom time (minutes):</source>
        <translation>Intervalle personnalisé (minutes)&#xa0;:</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Délai de démarrage</translation>
    </message>
    <message>
        <source>Custom delay (minutes)</source>
        <translation>Délai personnalisé (minutes)</translation>
    </message>
    <message>
        <source>Operating temperature range</source>
        <translation>Plage de température de fonctionnement</translation>
    </message>
    <message>
        <source>Minimum (°C):</source>
        <translation>Minimum (°C)&#xa0;:</translation>
    </message>
    <message>
        <source>Maximum (°C):</source>
        <translation>Maximum (°C)&#xa0;:</translation>
    </message>
    <message>
        <source>Disable changes via button</source>
        <translation>Désactiver les modifications par le bouton</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Report Information (optional)</source>
        <translation>Informations du rapport (facultatif)</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>Expéditeur&#xa0;:</translation>
    </message>
    <message>
        <source>Recipient:</source>
        <translation>Destinataire&#xa0;:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informations&#xa0;:</translation>
    </message>
    <message>
        <source>Tracking Information (optional)</source>
        <translation>Informations de suivi (facultatif)</translation>
    </message>
    <message>
        <source>Barcode on logger:</source>
        <translation>Code-barres de l&apos;enregistreur&#xa0;:</translation>
    </message>
    <message>
        <source>Shipment type:</source>
        <translation>Type d&apos;expédition&#xa0;:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Defaut preset    </source>
        <translation>Préréglage par défaut    </translation>
    </message>
    <message>
        <source>Start  </source>
        <translation>Démarrer  </translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Save all to preset</source>
        <translation>Tout enregistrer dans un préréglage</translation>
    </message>
    <message>
        <source>Load from preset</source>
        <translation>Charger depuis un préréglage</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>Quickstart guide</source>
        <translation>Guide de démarrage rapide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 heures</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 heures</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>2°C to 8°C</source>
        <translation>De 2°C à 8°C</translation>
    </message>
    <message>
        <source>-10°C to -1°C</source>
        <translation>De -10°C à -1°C</translation>
    </message>
    <message>
        <source>-8°C to -2°C</source>
        <translation>De -8°C à -2°C</translation>
    </message>
    <message>
        <source>2°C to 25°C</source>
        <translation>De 2°C à 25°C</translation>
    </message>
    <message>
        <source>15°C to 25°C</source>
        <translation>De 15°C à 25°C</translation>
    </message>
    <message>
        <source>15°C to 30°C</source>
        <translation>De 15°C à 30°C</translation>
    </message>
    <message>
        <source>-30°C to -15°C</source>
        <translation>De -30°C à -15°C</translation>
    </message>
    <message>
        <source>Connect to device (%1)</source>
        <translation>Se connecter à l&apos;appareil (%1)</translation>
    </message>
    <message>
        <source>Write data to device (%1)</source>
        <translation>Écrire les données dans l&apos;appareil (%1)</translation>
    </message>
    <message>
        <source>Read data from device (%1)</source>
        <translation>Lire les données de l&apos;appareil (%1)</translation>
    </message>
    <message>
        <source>Start device (%1)</source>
        <translation>Démarrer l&apos;appareil (%1)</translation>
    </message>
    <message>
        <source>Load default preset (%1)</source>
        <translation>Charger le préréglage par défaut (%1)</translation>
    </message>
    <message>
        <source>Advanced security and startup options</source>
        <translation>Options avancées de sécurité et de démarrage</translation>
    </message>
    <message>
        <source>Copy as text...</source>
        <translation>Copier comme texte...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>There are modifications that were not written to the device.
Do you really wish to exit?</source>
        <translation>Des modifications n&apos;ont pas été écrites dans l&apos;appareil.
Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Maximum temperature must be at least
one degree higher than minimum temperature.</source>
        <translation>La température maximale doit dépasser
la température minimale d&apos;au moins un degré.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Default Preset</source>
        <translation>Préréglage par défaut</translation>
    </message>
    <message>
        <source>Enable preset</source>
        <translation>Activer le préréglage</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Application font size:</source>
        <translation>Taille de police de l&apos;application&#xa0;:</translation>
    </message>
    <message>
        <source>Application language:</source>
        <translation>Langue de l&apos;application&#xa0;:</translation>
    </message>
    <message>
        <source>Device Time Configuration</source>
        <translation>Configuration de l&apos;heure de l&apos;appareil</translation>
    </message>
    <message>
        <source>Time Server (NTP):</source>
        <translation>Serveur de temps (NTP)&#xa0;:</translation>
    </message>
    <message>
        <source>Disable Time Configuration</source>
        <translation>Désactiver la configuration de l&apos;heure</translation>
    </message>
    <message>
        <source>Enable/disable Time Zone Editor functinality.</source>
        <translation>Active ou désactive l&apos;éditeur de fuseau horaire.</translation>
    </message>
    <message>
        <source>Enforce use of time server</source>
        <translation>Imposer l&apos;utilisation du serveur de temps</translation>
    </message>
    <message>
        <source>Fetch time reference from time server instead of using local computer time.</source>
        <translation>Obtient l&apos;heure de référence d&apos;un serveur de temps au lieu d&apos;utiliser l&apos;heure locale de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Use multiple time servers (recommended)</source>
        <translation>Utiliser plusieurs serveurs de temps (recommandé)</translation>
    </message>
    <message>
        <source>Fetch time reference from multiple servers. Using single servers is disencouraged, as they may send slightly outdated references.</source>
        <translation>Obtient l&apos;heure de référence de plusieurs serveurs. Un serveur unique est déconseillé, car il peut envoyer une référence légèrement décalée.</translation>
    </message>
    <message>
        <source>General Device Settings</source>
        <translation>Paramètres généraux de l&apos;appareil</translation>
    </message>
    <message>
        <source>Disable fast Read/Write (recommended for slower computers)</source>
        <translation>Désactiver la lecture/écriture rapide (recommandé pour les ordinateurs lents)</translation>
    </message>
    <message>
        <source>Disables the standard fast Read/Write. Recommended if the computer is facing issues during Read/Write operations to the device.</source>
        <translation>Désactive la lecture/écriture rapide standard. Recommandé si l&apos;ordinateur rencontre des problèmes lors de la lecture ou de l&apos;écriture de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <source>Select preset</source>
        <translation>Sélectionner un préréglage</translation>
    </message>
</context>
<context>
    <name>VelmoraInterface</name>
    <message>
        <source>I/O error when reading %1: %2</source>
        <translation>Erreur d&apos;E/S lors de la lecture de %1&#xa0;: %2</translation>
    </message>
</context>
</TS>
