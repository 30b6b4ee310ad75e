<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AdvancedOptionsDialog</name>
    <message>
        <source>Advanced Options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;em&gt;Hover the mouse over any item for more information.&lt;/em&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;em&gt;Survolez un élément avec la souris pour obtenir plus d&apos;informations.&lt;/em&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>&lt;p&gt;Prevent physical button from changing SAMPLE TIME and TEMPERATURE MONITORING RANGE configurations.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Empêche le bouton physique de modifier les paramètres INTERVALLE D&apos;ÉCHANTILLONNAGE et PLAGE DE SURVEILLANCE DE LA TEMPÉRATURE.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Requires password to perform any configuration via software tool.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Exige un mot de passe pour toute configuration par le logiciel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Require password for software configuration</source>
        <translation>Exiger un mot de passe pour la configuration par logiciel</translation>
    </message>
    <message>
        <source>&lt;p&gt;Upon USB connection in the DONE state, device will automatically appear as a USB thumb drive containing the reports.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lors d&apos;une connexion USB dans l&apos;état DONE, l&apos;appareil apparaîtra automatiquement comme une clé USB contenant les rapports.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not require password to view reports</source>
        <translation>Ne pas exiger de mot de passe pour consulter les rapports</translation>
    </message>
    <message>
        <source>&lt;p&gt;Upon USB connection in the DONE state, the device will require the password only &lt;b&gt;once&lt;/b&gt; to generate the reports. The device must be unlocked using this tool. After unlocking, it will &lt;b&gt;always&lt;/b&gt; appear as a USB thumb drive with the reports.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lors d&apos;une connexion USB dans l&apos;état DONE, l&apos;appareil demandera le mot de passe &lt;b&gt;une seule fois&lt;/b&gt; pour générer les rapports. L&apos;appareil doit être déverrouillé avec cet outil. Une fois déverrouillé, il apparaîtra &lt;b&gt;toujours&lt;/b&gt; comme une clé USB contenant les rapports.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Require password only to access report for the first time</source>
        <translation>Exiger le mot de passe uniquement lors du premier accès aux rapports</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Upon &lt;span style=&quot; font-weight:600;&quot;&gt;every&lt;/span&gt; USB connection in the DONE state, the device will require the password to display the reports. The device must be unlocked using this tool. After unlocking, it will appear as a USB thumb drive with the reports until it is disconnected.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;À &lt;span style=&quot; font-weight:600;&quot;&gt;chaque&lt;/span&gt; connexion USB dans l&apos;état DONE, l&apos;appareil demandera le mot de passe pour afficher les rapports. L&apos;appareil doit être déverrouillé avec cet outil. Une fois déverrouillé, il apparaîtra comme une clé USB contenant les rapports jusqu&apos;à sa déconnexion.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Require password always when accessing reports</source>
        <translation>Toujours exiger le mot de passe pour accéder aux rapports</translation>
    </message>
    <message>
        <source>Start &amp;&amp; Stop Policies</source>
        <translation>Règles de démarrage &amp;&amp; d&apos;arrêt</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allow the START of the device (entering RECORDING mode) via the &lt;span style=&quot; font-weight:600;&quot;&gt;Multifunction Button &lt;/span&gt;(i.e., via two &lt;span style=&quot; font-style:italic;&quot;&gt;5 second clicks&lt;/span&gt;, or via 12 short clicks).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Autorise le START de l&apos;appareil (passage en mode RECORDING) par le &lt;span style=&quot; font-weight:600;&quot;&gt;bouton multifonction &lt;/span&gt;(c&apos;est-à-dire par deux &lt;span style=&quot; font-style:italic;&quot;&gt;appuis de 5 secondes&lt;/span&gt; ou par 12 appuis courts).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow START via physical button</source>
        <translation>Autoriser le START par le bouton physique</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allows the logger to be placed in RECORDING mode via this software tool.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permet de passer l&apos;enregistreur en mode RECORDING à l&apos;aide de cet outil logiciel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow START via software tool</source>
        <translation>Autoriser le START par l&apos;outil logiciel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allow the STOP of the device (entering DONE mode) via the &lt;span style=&quot; font-weight:600;&quot;&gt;Multifunction Button &lt;/span&gt;(i.e., via two &lt;span style=&quot; font-style:italic;&quot;&gt;5 second clicks&lt;/span&gt;, or via 12 short clicks).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Autorise le STOP de l&apos;appareil (passage en mode DONE) par le &lt;span style=&quot; font-weight:600;&quot;&gt;bouton multifonction &lt;/span&gt;(c&apos;est-à-dire par deux &lt;span style=&quot; font-style:italic;&quot;&gt;appuis de 5 secondes&lt;/span&gt; ou par 12 appuis courts).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow STOP via physical button</source>
        <translation>Autoriser le STOP par le bouton physique</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Allows a device in the RECORDING state to immediately STOP into the DONE state when attached to an USB port. The &lt;span style=&quot; font-style:italic;&quot;&gt;Velmora Configuration Tool&lt;/span&gt; is &lt;span style=&quot; font-weight:600;&quot;&gt;not&lt;/span&gt; required.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permet à un appareil dans l&apos;état RECORDING d&apos;effectuer immédiatement un STOP et de passer à l&apos;état DONE lorsqu&apos;il est branché sur un port USB. Le &lt;span style=&quot; font-style:italic;&quot;&gt;Velmora Configuration Tool&lt;/span&gt; &lt;span style=&quot; font-weight:600;&quot;&gt;n&apos;est pas&lt;/span&gt; nécessaire.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>STOP device immediately when attached to USB port</source>
        <translation>STOP immédiat de l&apos;appareil lors du branchement sur un port USB</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Device will automatically START on set date. Time zone is the same as configured on the device.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;L&apos;appareil effectuera automatiquement le START à la date définie. Le fuseau horaire est celui configuré sur l&apos;appareil.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>START automatically on: -</source>
        <translation>START automatique le&#xa0;: -</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Device will automatically STOP on set date. Time zone is the same as configured on the device.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;L&apos;appareil effectuera automatiquement le STOP à la date définie. Le fuseau horaire est celui configuré sur l&apos;appareil.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>STOP automatically on: -</source>
        <translation>STOP automatique le&#xa0;: -</translation>
    </message>
    <message>
        <source>Multiuse device options</source>
        <translation>Options des appareils multi-usage</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A Multiuse logger can be RESET at &lt;span style=&quot; font-weight:600;&quot;&gt;any&lt;/span&gt; time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Un enregistreur multi-usage peut faire l&apos;objet d&apos;un RESET à &lt;span style=&quot; font-weight:600;&quot;&gt;tout&lt;/span&gt; moment.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow device RESET at any time</source>
        <translation>Autoriser le RESET de l&apos;appareil à tout moment</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A Multiuse device can be RESET &lt;span style=&quot; font-weight:600;&quot;&gt;only&lt;/span&gt; in the DONE state (i.e., after measurements have been stopped).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Un appareil multi-usage peut faire l&apos;objet d&apos;un RESET &lt;span style=&quot; font-weight:600;&quot;&gt;uniquement&lt;/span&gt; dans l&apos;état DONE (c&apos;est-à-dire après l&apos;arrêt des mesures).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Allow device RESET only after STOP</source>
        <translation>Autoriser le RESET de l&apos;appareil uniquement après le STOP</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Changes will take full effect upon disconnecting the Velmora from the USB port.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Les modifications prendront pleinement effet une fois le Velmora débranché du port USB.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Allow device RESET only after reports are generated</source>
        <translation>Autoriser le RESET de l&apos;appareil uniquement après la génération des rapports</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A Multiuse device can be RESET &lt;span style=&quot;font-weight:600;&quot;&gt;only&lt;/span&gt; in the DONE state (i.e., after measurements have been stopped) after viewing the reports at least once.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Un appareil multi-usage peut faire l&apos;objet d&apos;un RESET &lt;span style=&quot;font-weight:600;&quot;&gt;uniquement&lt;/span&gt; dans l&apos;état DONE (c&apos;est-à-dire après l&apos;arrêt des mesures), une fois que les rapports ont été consultés au moins une fois.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Empty password field</source>
        <translation>Champ du mot de passe vide</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please specify a password or disable any options requering it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Veuillez saisir un mot de passe ou désactiver les options qui l&apos;exigent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password too long</source>
        <translation>Mot de passe trop long</translation>
    </message>
    <message>
        <source>Password may not be larger than %1 characters.
Your input was truncated.</source>
        <translation>Le mot de passe ne peut pas dépasser %1 caractères.
Votre saisie a été tronquée.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>&lt;p&gt;Once a device is password protected, it can only be unlocked with the &lt;b&gt;Velmora Configuration Tool&lt;/b&gt;.&lt;br&gt;Ensure that the customer receiving the logger can install and use this software before shipping a locked &lt;b&gt;Velmora USB&lt;/b&gt;.&lt;br&gt;Furthermore, note that it is &lt;b&gt;not possible&lt;/b&gt; to recover or restore the password of a locked device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Une fois protégé par mot de passe, un appareil ne peut être déverrouillé qu&apos;avec le &lt;b&gt;Velmora Configuration Tool&lt;/b&gt;.&lt;br&gt;Avant d&apos;expédier un &lt;b&gt;Velmora USB&lt;/b&gt; verrouillé, assurez-vous que le client qui recevra l&apos;enregistreur peut installer et utiliser ce logiciel.&lt;br&gt;Notez en outre qu&apos;il est &lt;b&gt;impossible&lt;/b&gt; de récupérer ou de réinitialiser le mot de passe d&apos;un appareil verrouillé.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Invalid START date</source>
        <translation>Date de START non valide</translation>
    </message>
    <message>
        <source>&lt;p&gt;The START date/time must be at least %1 minutes after the current date/time. Please check your settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La date/heure de START doit être postérieure d&apos;au moins %1 minutes à la date/heure actuelle. Veuillez vérifier vos paramètres.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Invalid STOP date</source>
        <translation>Date de STOP non valide</translation>
    </message>
    <message>
        <source>&lt;p&gt;The STOP date/time must be at least %1 minutes after the current date/time. Please check your settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La date/heure de STOP doit être postérieure d&apos;au moins %1 minutes à la date/heure actuelle. Veuillez vérifier vos paramètres.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Invalid START and STOP date</source>
        <translation>Dates de START et de STOP non valides</translation>
    </message>
    <message>
        <source>&lt;p&gt;The STOP date/time must be at least %1 minutes after the START date/time. Please check your settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La date/heure de STOP doit être postérieure d&apos;au moins %1 minutes à la date/heure de START. Veuillez vérifier vos paramètres.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No START enabled</source>
        <translation>Aucune option de START activée</translation>
    </message>
    <message>
        <source>&lt;p&gt;No valid START configuration enabled.&lt;br&gt;Please enable at least &lt;b&gt;one&lt;/b&gt; START option.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aucune configuration de START valide n&apos;est activée.&lt;br&gt;Veuillez activer au moins &lt;b&gt;une&lt;/b&gt; option de START.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No STOP enabled</source>
        <translation>Aucune option de STOP activée</translation>
    </message>
    <message>
        <source>&lt;p&gt;No valid STOP configuration enabled.&lt;br&gt;Please enable at least &lt;b&gt;one&lt;/b&gt; STOP option.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aucune configuration de STOP valide n&apos;est activée.&lt;br&gt;Veuillez activer au moins &lt;b&gt;une&lt;/b&gt; option de STOP.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your current security configuration is &lt;b&gt;valid&lt;/b&gt;.&lt;br&gt; However, it only allows a RESET after the reports are generated, and &lt;em&gt;report generation&lt;/em&gt; is password protected.&lt;br&gt;Please note that, in such configuration, forgetting the device&apos;s password will render it inoperative and non-resettable.&lt;br&gt;Please store its password properly.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Votre configuration de sécurité actuelle est &lt;b&gt;valide&lt;/b&gt;.&lt;br&gt; Cependant, elle n&apos;autorise un RESET qu&apos;après la génération des rapports, et la &lt;em&gt;génération des rapports&lt;/em&gt; est protégée par mot de passe.&lt;br&gt;Notez qu&apos;avec cette configuration, l&apos;oubli du mot de passe de l&apos;appareil le rendra inutilisable et empêchera tout RESET.&lt;br&gt;Veuillez conserver son mot de passe en lieu sûr.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>START automatically on: </source>
        <translation>START automatique le&#xa0;: </translation>
    </message>
    <message>
        <source>STOP automatically on: </source>
        <translation>STOP automatique le&#xa0;: </translation>
    </message>
    <message>
        <source>Select a START Date and Time</source>
        <translation>Sélectionner la date et l&apos;heure du START</translation>
    </message>
    <message>
        <source>Select a STOP Date and Time</source>
        <translation>Sélectionner la date et l&apos;heure du STOP</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Disable changes via &amp;button</source>
        <translation>&amp;Désactiver les modifications par le bouton</translation>
    </message>
    <message>
        <source>Require password for software &amp;configuration</source>
        <translation>Exiger &amp;un mot de passe pour la configuration par logiciel</translation>
    </message>
    <message>
        <source>Do &amp;not require password to view reports</source>
        <translation>&amp;Ne pas exiger de mot de passe pour consulter les rapports</translation>
    </message>
    <message>
        <source>Require password only to access report for the &amp;first time</source>
        <translation>&amp;Exiger le mot de passe uniquement lors du premier accès aux rapports</translation>
    </message>
    <message>
        <source>Require password al&amp;ways when accessing reports</source>
        <translation>&amp;Toujours exiger le mot de passe pour accéder aux rapports</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>Allow &amp;START via physical button</source>
        <translation>Autoriser &amp;le START par le bouton physique</translation>
    </message>
    <message>
        <source>Allow START via s&amp;oftware tool</source>
        <translation>Autoriser le &amp;START par l&apos;outil logiciel</translation>
    </message>
    <message>
        <source>Allow S&amp;TOP via physical button</source>
        <translation>Autoriser le STOP &amp;par le bouton physique</translation>
    </message>
    <message>
        <source>STOP device immediately when attached to &amp;USB port</source>
        <translation>STOP &amp;immédiat de l&apos;appareil lors du branchement sur un port USB</translation>
    </message>
    <message>
        <source>Choose the START date and time</source>
        <translation>Choisir la date et l&apos;heure du START</translation>
    </message>
    <message>
        <source>START date and time</source>
        <translation>Date et heure du START</translation>
    </message>
    <message>
        <source>Choose the STOP date and time</source>
        <translation>Choisir la date et l&apos;heure du STOP</translation>
    </message>
    <message>
        <source>STOP date and time</source>
        <translation>Date et heure du STOP</translation>
    </message>
    <message>
        <source>Allow device RESET at any ti&amp;me</source>
        <translation>Autoriser le &amp;RESET de l&apos;appareil à tout moment</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>write</source>
        <translation>écriture</translation>
    </message>
    <message>
        <source>verification</source>
        <translation>vérification</translation>
    </message>
    <message>
        <source>start</source>
        <translation>démarrage</translation>
    </message>
    <message>
        <source>%1: the record of this %2 could not be kept: %3</source>
        <translation>%1 : l’enregistrement de cette %2 n’a pas pu être conservé : %3</translation>
    </message>
    <message>
        <source>Interrupted: each logger stops after the command it is running.</source>
        <translation>Interrompu : chaque enregistreur s’arrête après la commande en cours.</translation>
    </message>
    <message>
        <source>Start the recording of %1? It cannot be undone. [y/N] </source>
        <translation>Démarrer l’enregistrement de %1 ? C’est irréversible. [o/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>o</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>The logger refused the password. </source>
        <translation>L’enregistreur a refusé le mot de passe. </translation>
    </message>
    <message>
        <source>sender %1</source>
        <translation>expéditeur %1</translation>
    </message>
    <message>
        <source>Password of the locked logger on %1: </source>
        <translation>Mot de passe de l’enregistreur verrouillé sur %1 : </translation>
    </message>
    <message>
        <source>write&apos;s beginning</source>
        <translation>écriture commencée</translation>
    </message>
    <message>
        <source>No configuration records are kept for this command.</source>
        <translation>Aucun enregistrement de configuration n’est conservé pour cette commande.</translation>
    </message>
    <message>
        <source>%1: the record that its write began could not be kept (%2): had the program ended during the write, nothing would show that the logger may be half-written.</source>
        <translation>%1 : l’enregistrement du début de son écriture n’a pas pu être conservé (%2) : si le programme s’était arrêté pendant l’écriture, rien ne montrerait que l’enregistreur est peut-être à moitié écrit.</translation>
    </message>
    <message>
        <source>Interrupted: each logger stops after the command it is running; the verifications running are finished first, so that their records say what the loggers hold: %1.</source>
        <translation>Interrompu : chaque enregistreur s’arrête après la commande en cours ; les vérifications en cours sont d’abord menées à terme, afin que leurs enregistrements disent ce que contiennent les enregistreurs : %1.</translation>
    </message>
    <message>
        <source>Interrupted again: the program ends now, without waiting for the loggers.</source>
        <translation>Interrompu de nouveau : le programme se termine maintenant, sans attendre les enregistreurs.</translation>
    </message>
</context>
<context>
    <name>CertificateVerb</name>
    <message>
        <source>The record, by the number history lists.</source>
        <translation>L’enregistrement, par le numéro que liste history.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>The PDF file to write.</source>
        <translation>Le fichier PDF à écrire.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>a record as a one-page PDF</source>
        <translation>un enregistrement en PDF d’une page</translation>
    </message>
    <message>
        <source>certificate needs --record ID, the number history lists.</source>
        <translation>certificate demande --record ID, le numéro que liste history.</translation>
    </message>
    <message>
        <source>certificate needs --out FILE.pdf.</source>
        <translation>certificate demande --out FICHIER.pdf.</translation>
    </message>
</context>
<context>
    <name>ChainReport</name>
    <message>
        <source>The %1 records of station %2 are intact.</source>
        <translation>Les %1 enregistrements du poste %2 sont intacts.</translation>
    </message>
    <message>
        <source>Record %1 (number %2 of station %3) was changed after it was written.</source>
        <translation>L&apos;enregistrement %1 (numéro %2 du poste %3) a été modifié après son écriture.</translation>
    </message>
    <message>
        <source>Record number %1 of station %2 was removed; it stood before record %3.</source>
        <translation>L&apos;enregistrement numéro %1 du poste %2 a été supprimé&#xa0;; il précédait l&apos;enregistrement %3.</translation>
    </message>
    <message>
        <source>Records number %1 to %2 of station %3 were removed; they stood before record %4.</source>
        <translation>Les enregistrements numéros %1 à %2 du poste %3 ont été supprimés&#xa0;; ils précédaient l&apos;enregistrement %4.</translation>
    </message>
    <message>
        <source>Record %1 (number %2 of station %3) was inserted: it is not part of the chain.</source>
        <translation>L&apos;enregistrement %1 (numéro %2 du poste %3) a été inséré&#xa0;: il ne fait pas partie de la chaîne.</translation>
    </message>
    <message>
        <source>Record %1 of station %2 does not follow record %3: one of them was changed or inserted.</source>
        <translation>L&apos;enregistrement %1 du poste %2 ne fait pas suite à l&apos;enregistrement %3&#xa0;: l&apos;un des deux a été modifié ou inséré.</translation>
    </message>
    <message>
        <source>The records of station %1 could not be read: %2</source>
        <translation>Les enregistrements du poste %1 n&apos;ont pas pu être lus&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>%1 takes no further arguments; options begin with &quot;--&quot;.</source>
        <translation>%1 ne prend pas d’autres arguments ; les options commencent par « -- ».</translation>
    </message>
    <message>
        <source>Usage: %1 %2 [options]</source>
        <translation>Utilisation : %1 %2 [options]</translation>
    </message>
    <message>
        <source>--format takes text, json or csv.</source>
        <translation>--format prend text, json ou csv.</translation>
    </message>
    <message>
        <source>--format takes text or json.</source>
        <translation>--format prend text ou json.</translation>
    </message>
    <message>
        <source>--serial names one logger; give --port several times for several.</source>
        <translation>--serial désigne un seul enregistreur ; pour plusieurs, répétez --port.</translation>
    </message>
    <message>
        <source>--port and --serial need a value.</source>
        <translation>--port et --serial demandent une valeur.</translation>
    </message>
    <message>
        <source>--password-file needs a file name.</source>
        <translation>--password-file demande un nom de fichier.</translation>
    </message>
    <message>
        <source>%1 needs --preset FILE.</source>
        <translation>%1 demande --preset FICHIER.</translation>
    </message>
    <message>
        <source>Give --time-server HOST or --no-time, not both.</source>
        <translation>Indiquez --time-server HÔTE ou --no-time, pas les deux.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Output as human text (default), as JSON lines for scripts, or (history) as CSV.</source>
        <translation>Sortie en texte lisible (par défaut), en lignes JSON pour les scripts ou (history) en CSV.</translation>
    </message>
    <message>
        <source>text|json</source>
        <translation>text|json</translation>
    </message>
    <message>
        <source>Print the diagnostic log (the exchanges with the loggers) on the error output.</source>
        <translation>Écrit le journal de diagnostic (les échanges avec les enregistreurs) sur la sortie d’erreur.</translation>
    </message>
    <message>
        <source>The logger on this serial port (any path, a pseudo-terminal too); give it again for more.</source>
        <translation>L’enregistreur sur ce port série (tout chemin, un pseudo-terminal aussi) ; répétez pour d’autres.</translation>
    </message>
    <message>
        <source>path</source>
        <translation>chemin</translation>
    </message>
    <message>
        <source>The logger with this serial number.</source>
        <translation>L’enregistreur portant ce numéro de série.</translation>
    </message>
    <message>
        <source>serial</source>
        <translation>numéro de série</translation>
    </message>
    <message>
        <source>Every logger attached, side by side.</source>
        <translation>Tous les enregistreurs branchés, en parallèle.</translation>
    </message>
    <message>
        <source>Unlock locked loggers with the password on the first line of this file (readable by you only). Otherwise VELMORA_PASSWORD, or a question on the terminal.</source>
        <translation>Déverrouille les enregistreurs verrouillés avec le mot de passe de la première ligne de ce fichier (lisible par vous seul). Sinon VELMORA_PASSWORD, ou une question dans le terminal.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>The preset file (.vpr) to write or compare.</source>
        <translation>Le fichier de préréglage (.vpr) à écrire ou à comparer.</translation>
    </message>
    <message>
        <source>Change one preset key for this run, in the preset&apos;s own form (samplet=900, sender=ACME, type=Air...); repeat for more.</source>
        <translation>Modifie une clé du préréglage pour cette exécution, sous la forme du préréglage (samplet=900, sender=ACME, type=Air...) ; répétez pour d’autres.</translation>
    </message>
    <message>
        <source>key=value</source>
        <translation>clé=valeur</translation>
    </message>
    <message>
        <source>Start without asking (needed when no terminal can be asked).</source>
        <translation>Démarre sans demander (nécessaire quand aucun terminal ne peut être interrogé).</translation>
    </message>
    <message>
        <source>Set the clocks by this time server instead of the settings&apos; choice.</source>
        <translation>Règle les horloges sur ce serveur de temps au lieu de celui des paramètres.</translation>
    </message>
    <message>
        <source>host</source>
        <translation>hôte</translation>
    </message>
    <message>
        <source>Leave the loggers&apos; clocks and time zones alone; records use this computer&apos;s clock.</source>
        <translation>Ne touche ni aux horloges ni aux fuseaux horaires des enregistreurs ; les enregistrements utilisent l’horloge de cet ordinateur.</translation>
    </message>
    <message>
        <source>A password is never taken on the command line, where every user of this computer can read it: use --password-file FILE, the environment variable VELMORA_PASSWORD or the question on the terminal.</source>
        <translation>Un mot de passe n’est jamais pris sur la ligne de commande, où tout utilisateur de cet ordinateur peut le lire : utilisez --password-file FICHIER, la variable d’environnement VELMORA_PASSWORD ou la question dans le terminal.</translation>
    </message>
    <message>
        <source>Name a command.</source>
        <translation>Indiquez une commande.</translation>
    </message>
    <message>
        <source>Name a command before the options.</source>
        <translation>Indiquez la commande avant les options.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Commande inconnue « %1 ».</translation>
    </message>
    <message>
        <source>--settings needs a file name.</source>
        <translation>--settings demande un nom de fichier.</translation>
    </message>
    <message>
        <source>The settings file, which also says where the configuration records are kept (default: vlconf in the working directory, as the window has it).</source>
        <translation>Le fichier des paramètres, qui indique aussi où sont conservés les enregistrements de configuration (par défaut : vlconf dans le répertoire de travail, comme pour la fenêtre).</translation>
    </message>
    <message>
        <source>Give one kind of target: --port (several times if need be) or --all, or --serial.</source>
        <translation>Indiquez un seul type de cible : --port (plusieurs fois si besoin) ou --all, ou bien --serial.</translation>
    </message>
    <message>
        <source>Wait longer for each reply (the slow reply windows, as the setting disablefast=1 gives them): for a busy computer, on which late replies fail reads and writes.</source>
        <translation>Attend plus longtemps chaque réponse (les fenêtres de réponse lentes, telles que les donne le paramètre disablefast=1) : pour un ordinateur chargé, sur lequel des réponses tardives font échouer lectures et écritures.</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options]</source>
        <translation>Utilisation : %1 &lt;commande&gt; [options]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>A target is --port PATH (repeatable), --serial SERIAL or --all (with --port: those ports besides); without one, the only logger attached. Two paths to one device are one logger, worked on once.
--settings FILE names the settings, and with them the records (default: vlconf in the working directory).
Exit status: 0 all succeeded, 1 a logger failed, 2 usage error, 3 a logger holds other values than written, 4 a logger stayed locked.
&quot;%1 &lt;command&gt; --help&quot; lists the options of a command.</source>
        <translation>Une cible est --port CHEMIN (répétable), --serial NUMÉRO ou --all (avec --port : ces ports en plus) ; sans cible, le seul enregistreur branché. Deux chemins vers un même appareil sont un seul enregistreur, traité une fois.
--settings FICHIER désigne les paramètres et avec eux les enregistrements (par défaut : vlconf dans le répertoire de travail).
Code de sortie : 0 tout a réussi, 1 un enregistreur a échoué, 2 erreur d’utilisation, 3 un enregistreur contient d’autres valeurs que celles écrites, 4 un enregistreur est resté verrouillé.
« %1 &lt;commande&gt; --help » liste les options d’une commande.</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>warning: %1</source>
        <translation>avertissement : %1</translation>
    </message>
    <message>
        <source>connecting</source>
        <translation>connexion</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>lecture</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>écriture</translation>
    </message>
    <message>
        <source>verifying</source>
        <translation>vérification</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>démarrage</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>(record %1)</source>
        <translation>(enregistrement %1)</translation>
    </message>
    <message>
        <source>%1: wanted %2, found %3</source>
        <translation>%1 : voulu %2, trouvé %3</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORT</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>N° DE SÉRIE</translation>
    </message>
    <message>
        <source>FIRMWARE</source>
        <translation>MICROLOGICIEL</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>STATE</source>
        <translation>ÉTAT</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>PILE</translation>
    </message>
    <message>
        <source>(locked)</source>
        <translation>(verrouillé)</translation>
    </message>
    <message>
        <source>locked, %1</source>
        <translation>verrouillé, %1</translation>
    </message>
    <message>
        <source>low</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bonne</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>RÉSULTAT</translation>
    </message>
    <message>
        <source>MISMATCHED</source>
        <translation>DIVERGENTS</translation>
    </message>
    <message>
        <source>No logger is attached.</source>
        <translation>Aucun enregistreur n’est branché.</translation>
    </message>
    <message>
        <source>Interrupted.</source>
        <translation>Interrompu.</translation>
    </message>
    <message>
        <source>Left half-written, write them again: %1.</source>
        <translation>Restés à moitié écrits, écrivez-les à nouveau : %1.</translation>
    </message>
    <message>
        <source>Unchanged: %1.</source>
        <translation>Inchangés : %1.</translation>
    </message>
    <message>
        <source>(records %1)</source>
        <translation>(enregistrements %1)</translation>
    </message>
</context>
<context>
    <name>ConfigurationCertificate</name>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Révision matérielle</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Time source</source>
        <translation>Source de l&apos;heure</translation>
    </message>
    <message>
        <source>Tool version</source>
        <translation>Version de l&apos;outil</translation>
    </message>
    <message>
        <source>What was done</source>
        <translation>Ce qui a été fait</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Tel qu&apos;écrit</translation>
    </message>
    <message>
        <source>As read</source>
        <translation>Tel que lu</translation>
    </message>
    <message>
        <source>Read back</source>
        <translation>Relu</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>%1, number %2 of station %3</source>
        <translation>%1, numéro %2 du poste %3</translation>
    </message>
    <message>
        <source>Record identifier</source>
        <translation>Identifiant de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Hash (SHA-256)</source>
        <translation>Empreinte (SHA-256)</translation>
    </message>
    <message>
        <source>not given yet: the record waits for the records server</source>
        <translation>pas encore attribuée&#xa0;: l&apos;enregistrement attend le serveur d&apos;enregistrements</translation>
    </message>
    <message>
        <source>Previous record&apos;s hash</source>
        <translation>Empreinte de l&apos;enregistrement précédent</translation>
    </message>
    <message>
        <source>(none: the station&apos;s first record)</source>
        <translation>(aucune&#xa0;: premier enregistrement du poste)</translation>
    </message>
    <message>
        <source>Issued %1 with Velmora Configuration Tool %2.</source>
        <translation>Établi le %1 avec Velmora Configuration Tool %2.</translation>
    </message>
    <message>
        <source>Tamper evidence</source>
        <translation>Preuve d&apos;intégrité</translation>
    </message>
    <message>
        <source>Configuration certificate</source>
        <translation>Certificat de configuration</translation>
    </message>
    <message>
        <source>Logger %1, configured with Velmora Configuration Tool</source>
        <translation>Enregistreur %1, configuré avec Velmora Configuration Tool</translation>
    </message>
    <message>
        <source>The certificate could not be written to %1: %2</source>
        <translation>Le certificat n&apos;a pas pu être écrit dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>le PDF n&apos;a pas pu être commencé</translation>
    </message>
    <message>
        <source>The configuration was written and read back from the logger as written.</source>
        <translation>La configuration a été écrite et relue de l&apos;enregistreur telle qu&apos;écrite.</translation>
    </message>
    <message>
        <source>The configuration was read back from the logger as it was compared.</source>
        <translation>La configuration a été relue de l&apos;enregistreur telle qu&apos;elle a été comparée.</translation>
    </message>
    <message>
        <source>Not verified: the logger reads back settings other than those written.</source>
        <translation>Non vérifiée : l&apos;enregistreur relit d&apos;autres réglages que ceux écrits.</translation>
    </message>
    <message>
        <source>Not verified: the read-back of the configuration did not complete.</source>
        <translation>Non vérifiée : la relecture de la configuration n&apos;a pas abouti.</translation>
    </message>
    <message>
        <source>Not verified: the configuration was written but not read back.</source>
        <translation>Non vérifiée : la configuration a été écrite mais pas relue.</translation>
    </message>
    <message>
        <source>Not verified: no write or read-back of this configuration is recorded.</source>
        <translation>Non vérifiée : aucune écriture ni relecture de cette configuration n&apos;est enregistrée.</translation>
    </message>
    <message>
        <source>Not verified: the write of the configuration did not complete.</source>
        <translation>Non vérifiée : l&apos;écriture de la configuration n&apos;a pas abouti.</translation>
    </message>
    <message>
        <source>Configured and verified by</source>
        <translation>Configuré et vérifié par</translation>
    </message>
    <message>
        <source>Verified by</source>
        <translation>Vérifié par</translation>
    </message>
    <message>
        <source>Configured by (not verified)</source>
        <translation>Configuré par (non vérifié)</translation>
    </message>
    <message>
        <source>Recorded by (not verified)</source>
        <translation>Enregistré par (non vérifié)</translation>
    </message>
    <message>
        <source>Time and clock</source>
        <translation>Heure et horloge</translation>
    </message>
    <message>
        <source>The records hold no configuration of the logger.</source>
        <translation>Les enregistrements ne contiennent aucune configuration de l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The configuration was not read back from the logger after it was written.</source>
        <translation>La configuration n&apos;a pas été relue de l&apos;enregistreur après son écriture.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>The records show no start of the logger with this tool after this configuration.</source>
        <translation>Les enregistrements ne montrent aucun démarrage de l&apos;enregistreur avec cet outil après cette configuration.</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Enregistrement démarré</translation>
    </message>
    <message>
        <source>Start attempted</source>
        <translation>Démarrage tenté</translation>
    </message>
    <message>
        <source>Site or company</source>
        <translation>Site ou entreprise</translation>
    </message>
    <message>
        <source>(not set in the settings)</source>
        <translation>(non indiqué dans les paramètres)</translation>
    </message>
    <message>
        <source>Station and user</source>
        <translation>Poste et utilisateur</translation>
    </message>
    <message>
        <source>%1, operating-system user %2</source>
        <translation>%1, utilisateur du système %2</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Velmora Configuration Tool %1</source>
        <translation>Velmora Configuration Tool %1</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>Enregistrement %1</translation>
    </message>
    <message>
        <source>Each hash covers every detail of its record and the records of the station before it. The history of the Velmora Configuration Tool shows the same hash for the record as long as nothing was changed.</source>
        <translation>Chaque empreinte couvre tous les détails de son enregistrement et les enregistrements précédents du poste. L&apos;historique de Velmora Configuration Tool montre la même empreinte pour l&apos;enregistrement tant que rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Configuration record — NOT VERIFIED</source>
        <translation>Enregistrement de configuration — NON VÉRIFIÉ</translation>
    </message>
    <message>
        <source>the PDF could not be continued</source>
        <translation>le PDF n&apos;a pas pu être poursuivi</translation>
    </message>
    <message>
        <source>%1, logger %2 · Velmora Configuration Tool %3 · Page %4 of %5</source>
        <translation>%1, enregistreur %2 · Velmora Configuration Tool %3 · Page %4 sur %5</translation>
    </message>
</context>
<context>
    <name>ConfigurationWords</name>
    <message>
        <source>Device name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Hardware revision</source>
        <translation>Révision matérielle</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Clock of the logger</source>
        <translation>Horloge de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Time zone of the logger</source>
        <translation>Fuseau horaire de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Sampling time</source>
        <translation>Intervalle d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Délai de démarrage</translation>
    </message>
    <message>
        <source>Minimum temperature</source>
        <translation>Température minimale</translation>
    </message>
    <message>
        <source>Maximum temperature</source>
        <translation>Température maximale</translation>
    </message>
    <message>
        <source>allowed</source>
        <translation>autorisé</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinataire</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Shipment type</source>
        <translation>Type d&apos;expédition</translation>
    </message>
    <message>
        <source>Automatic START</source>
        <translation>START automatique</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Automatic STOP</source>
        <translation>STOP automatique</translation>
    </message>
    <message>
        <source>Last reset</source>
        <translation>Dernier reset</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>low</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bonne</translation>
    </message>
    <message>
        <source>Password for configuration</source>
        <translation>Mot de passe pour la configuration</translation>
    </message>
    <message>
        <source>required</source>
        <translation>exigé</translation>
    </message>
    <message>
        <source>not required</source>
        <translation>non exigé</translation>
    </message>
    <message>
        <source>every time</source>
        <translation>à chaque fois</translation>
    </message>
    <message>
        <source>the first time only</source>
        <translation>la première fois seulement</translation>
    </message>
    <message>
        <source>Password for the reports</source>
        <translation>Mot de passe pour les rapports</translation>
    </message>
    <message>
        <source>START with the button</source>
        <translation>START par le bouton</translation>
    </message>
    <message>
        <source>START with this tool</source>
        <translation>START par cet outil</translation>
    </message>
    <message>
        <source>STOP with the button</source>
        <translation>STOP par le bouton</translation>
    </message>
    <message>
        <source>STOP when plugged into USB</source>
        <translation>STOP au branchement USB</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>only after STOP</source>
        <translation>uniquement après le STOP</translation>
    </message>
    <message>
        <source>at any time</source>
        <translation>à tout moment</translation>
    </message>
    <message>
        <source>Policies word</source>
        <translation>Mot des règles</translation>
    </message>
    <message>
        <source>%1 (set from the reference time)</source>
        <translation>%1 (réglée sur l&apos;heure de référence)</translation>
    </message>
    <message>
        <source>No read-back comparison was recorded.</source>
        <translation>Aucune comparaison par relecture n&apos;a été enregistrée.</translation>
    </message>
    <message>
        <source>All %1 checked settings read back as written.</source>
        <translation>Les %1 réglages vérifiés ont été relus tels qu&apos;écrits.</translation>
    </message>
    <message>
        <source>%1 of %2 checked settings read back differently: %3.</source>
        <translation>%1 des %2 réglages vérifiés ont été relus autrement&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Policies</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>read back as written</source>
        <translation>relu tel qu&apos;écrit</translation>
    </message>
    <message>
        <source>read back as %1</source>
        <translation>relu comme %1</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échoué</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>Divergence</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>non lu</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement en cours</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé (rapports consultés)</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>the computer&apos;s clock (no time server was used)</source>
        <translation>l&apos;horloge de l&apos;ordinateur (aucun serveur de temps n&apos;a été utilisé)</translation>
    </message>
    <message>
        <source>time server %1</source>
        <translation>serveur de temps %1</translation>
    </message>
    <message>
        <source>stratum %1</source>
        <translation>strate %1</translation>
    </message>
    <message>
        <source>the computer&apos;s clock was exact</source>
        <translation>l&apos;horloge de l&apos;ordinateur était exacte</translation>
    </message>
    <message>
        <source>the computer&apos;s clock was %1 ms behind</source>
        <translation>l&apos;horloge de l&apos;ordinateur retardait de %1&#xa0;ms</translation>
    </message>
    <message>
        <source>the computer&apos;s clock was %1 ms ahead</source>
        <translation>l&apos;horloge de l&apos;ordinateur avançait de %1&#xa0;ms</translation>
    </message>
    <message>
        <source>set (changed)</source>
        <translation>défini (modifié)</translation>
    </message>
    <message>
        <source>set (unchanged)</source>
        <translation>défini (inchangé)</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>supprimé</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1&#xa0;secondes</translation>
    </message>
    <message>
        <source>not allowed</source>
        <translation>non autorisé</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Button lock</source>
        <translation>Verrouillage du bouton</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Not checkable by read-back: %1.</source>
        <translation>Non vérifiable par relecture : %1.</translation>
    </message>
    <message>
        <source>not checkable by read-back</source>
        <translation>non vérifiable par relecture</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Inconnu (%1)</translation>
    </message>
    <message>
        <source>No setting could be checked by read-back.</source>
        <translation>Aucun réglage n&apos;a pu être vérifié par relecture.</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>accepté</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusé</translation>
    </message>
    <message>
        <source>Temperature range</source>
        <translation>Plage de température</translation>
    </message>
    <message>
        <source>Commit of the texts</source>
        <translation>Validation des textes</translation>
    </message>
    <message>
        <source>The logger acknowledged none of the settings written.</source>
        <translation>L’enregistreur n’a confirmé aucun des réglages écrits.</translation>
    </message>
    <message>
        <source>The logger acknowledged: %1.</source>
        <translation>L’enregistreur a confirmé : %1.</translation>
    </message>
    <message>
        <source>The write was stopped after that.</source>
        <translation>L’écriture a ensuite été arrêtée.</translation>
    </message>
    <message>
        <source>%1 (command &quot;%2&quot;)</source>
        <translation>%1 (commande « %2 »)</translation>
    </message>
    <message>
        <source>It stopped at %1: the logger answered &quot;%2&quot;.</source>
        <translation>Elle s’est arrêtée à l’étape %1 : l’enregistreur a répondu « %2 ».</translation>
    </message>
    <message>
        <source>It stopped at %1: no answer.</source>
        <translation>Elle s’est arrêtée à l’étape %1 : aucune réponse.</translation>
    </message>
    <message>
        <source>It stopped at %1: the logger was disconnected.</source>
        <translation>Elle s’est arrêtée à l’étape %1 : l’enregistreur a été déconnecté.</translation>
    </message>
    <message>
        <source>It stopped at %1: its value cannot be sent.</source>
        <translation>Elle s’est arrêtée à l’étape %1 : sa valeur ne peut pas être envoyée.</translation>
    </message>
    <message>
        <source>It stopped at %1.</source>
        <translation>Elle s’est arrêtée à l’étape %1.</translation>
    </message>
    <message>
        <source>Write begun</source>
        <translation>Écriture commencée</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>Quickstart Guide</source>
        <translation>Guide de démarrage rapide</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>The records cannot be listed: %1</source>
        <translation>Les enregistrements ne peuvent pas être listés : %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>HEURE</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <translation>N° DE SÉRIE</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ACTION</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>RÉSULTAT</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>POSTE</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>UTILISATEUR</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>MESSAGE</translation>
    </message>
    <message>
        <source>No records.</source>
        <translation>Aucun enregistrement.</translation>
    </message>
    <message>
        <source>A certificate needs the graphics library&apos;s application object.</source>
        <translation>Un certificat a besoin de l’objet application de la bibliothèque graphique.</translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>Les enregistrements ne peuvent pas être lus : %1</translation>
    </message>
    <message>
        <source>There is no record %1; &quot;history&quot; lists them.</source>
        <translation>Il n’y a pas d’enregistrement %1 ; « history » les liste.</translation>
    </message>
    <message>
        <source>The certificate cannot be written: %1</source>
        <translation>Le certificat ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <source>The certificate of record %1 (%2) is in %3.</source>
        <translation>Le certificat de l’enregistrement %1 (%2) se trouve dans %3.</translation>
    </message>
    <message>
        <source>The configuration of record %1 (%2) was not verified; its record is in %3.</source>
        <translation>La configuration de l&apos;enregistrement %1 (%2) n&apos;a pas été vérifiée ; son relevé est dans %3.</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>Configuration History</source>
        <translation>Historique des configurations</translation>
    </message>
    <message>
        <source>&amp;Serial:</source>
        <translation>Numéro de &amp;série&#xa0;:</translation>
    </message>
    <message>
        <source>All loggers</source>
        <translation>Tous les enregistreurs</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Période&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Du&#xa0;:</translation>
    </message>
    <message>
        <source>T&amp;o:</source>
        <translation>&amp;Au&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ctualiser</translation>
    </message>
    <message>
        <source>Checks that no record was changed, removed or inserted since it was written</source>
        <translation>Vérifie qu&apos;aucun enregistrement n&apos;a été modifié, supprimé ou inséré depuis son écriture</translation>
    </message>
    <message>
        <source>&amp;Check the records</source>
        <translation>&amp;Vérifier les enregistrements</translation>
    </message>
    <message>
        <source>Saves the records the filter selects as comma-separated values</source>
        <translation>Enregistre les enregistrements retenus par le filtre en valeurs séparées par des virgules</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>Saves a PDF certificate of the selected record</source>
        <translation>Enregistre un certificat PDF de l&apos;enregistrement sélectionné</translation>
    </message>
    <message>
        <source>Cer&amp;tificate...</source>
        <translation>Cer&amp;tificat...</translation>
    </message>
    <message>
        <source>All dates</source>
        <translation>Toutes les dates</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>The last 7 days</source>
        <translation>Les 7 derniers jours</translation>
    </message>
    <message>
        <source>The last 30 days</source>
        <translation>Les 30 derniers jours</translation>
    </message>
    <message>
        <source>Between two dates</source>
        <translation>Entre deux dates</translation>
    </message>
    <message>
        <source>The record could not be read: %1</source>
        <translation>L&apos;enregistrement n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is gone.</source>
        <translation>il n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Record %1, number %2 of station %3</source>
        <translation>Enregistrement %1, numéro %2 du poste %3</translation>
    </message>
    <message>
        <source>Time: %1 (%2)</source>
        <translation>Heure&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Time source: %1</source>
        <translation>Source de l&apos;heure&#xa0;: %1</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>Utilisateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tool version: %1</source>
        <translation>Version de l&apos;outil&#xa0;: %1</translation>
    </message>
    <message>
        <source>Logger: %1, firmware %2, %3, state: %4</source>
        <translation>Enregistreur&#xa0;: %1, firmware %2, %3, état&#xa0;: %4</translation>
    </message>
    <message>
        <source>Action: %1, outcome: %2</source>
        <translation>Action&#xa0;: %1, résultat&#xa0;: %2</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Message&#xa0;: %1</translation>
    </message>
    <message>
        <source>Password: %1</source>
        <translation>Mot de passe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Read-back: %1</source>
        <translation>Relecture&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hash: %1</source>
        <translation>Empreinte&#xa0;: %1</translation>
    </message>
    <message>
        <source>not given yet (waiting for the server)</source>
        <translation>pas encore attribuée (en attente du serveur)</translation>
    </message>
    <message>
        <source>Previous record&apos;s hash: %1</source>
        <translation>Empreinte de l&apos;enregistrement précédent&#xa0;: %1</translation>
    </message>
    <message>
        <source>The configuration records cannot be shown: %1</source>
        <translation>Les enregistrements de configuration ne peuvent pas être affichés&#xa0;: %1</translation>
    </message>
    <message>
        <source>The records could not be read: %1</source>
        <translation>Les enregistrements n&apos;ont pas pu être lus&#xa0;: %1</translation>
    </message>
    <message>
        <source>There are no configuration records yet.</source>
        <translation>Il n&apos;y a encore aucun enregistrement de configuration.</translation>
    </message>
    <message>
        <source>No record matches the filter.</source>
        <translation>Aucun enregistrement ne correspond au filtre.</translation>
    </message>
    <message>
        <source>The newest %1 records are listed; older ones follow as you scroll down.</source>
        <translation>Les %1 enregistrements les plus récents sont listés&#xa0;; les plus anciens suivent quand vous faites défiler vers le bas.</translation>
    </message>
    <message>
        <source>1 record.</source>
        <translation>1 enregistrement.</translation>
    </message>
    <message>
        <source>%1 records.</source>
        <translation>%1 enregistrements.</translation>
    </message>
    <message>
        <source>There are no records to check yet.</source>
        <translation>Il n&apos;y a encore aucun enregistrement à vérifier.</translation>
    </message>
    <message>
        <source>No record was changed, removed or inserted since it was written.</source>
        <translation>Aucun enregistrement n&apos;a été modifié, supprimé ou inséré depuis son écriture.</translation>
    </message>
    <message>
        <source>The check found records that are not as they were written:</source>
        <translation>La vérification a trouvé des enregistrements qui ne sont plus tels qu&apos;ils ont été écrits&#xa0;:</translation>
    </message>
    <message>
        <source>Export the configuration history</source>
        <translation>Exporter l&apos;historique des configurations</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>1 record was exported to %1.</source>
        <translation>1 enregistrement a été exporté vers %1.</translation>
    </message>
    <message>
        <source>%1 records were exported to %2.</source>
        <translation>%1 enregistrements ont été exportés vers %2.</translation>
    </message>
    <message>
        <source>Save the configuration certificate</source>
        <translation>Enregistrer le certificat de configuration</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Certificat</translation>
    </message>
    <message>
        <source>The certificate of record %1 was saved to %2.</source>
        <translation>Le certificat de l&apos;enregistrement %1 a été enregistré dans %2.</translation>
    </message>
    <message>
        <source>Settings the write changed are shown in bold on a coloured background.</source>
        <translation>Les réglages modifiés par l&apos;écriture sont affichés en gras sur fond coloré.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>The records of the configuration could not be read: %1</source>
        <translation>Les enregistrements de la configuration n&apos;ont pas pu être lus : %1</translation>
    </message>
    <message>
        <source>Write: %1</source>
        <translation>Écriture : %1</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>HistoryVerb</name>
    <message>
        <source>Only records from this date (2026-05-01, local midnight) or moment (2026-05-01T08:00:00Z) on.</source>
        <translation>Seulement les enregistrements à partir de cette date (2026-05-01, minuit local) ou de cet instant (2026-05-01T08:00:00Z).</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>Check that no record was changed, removed or inserted, and name the first that was.</source>
        <translation>Vérifie qu’aucun enregistrement n’a été modifié, supprimé ou inséré, et nomme le premier qui l’a été.</translation>
    </message>
    <message>
        <source>the configuration records, and their check (--verify)</source>
        <translation>les enregistrements de configuration et leur contrôle (--verify)</translation>
    </message>
    <message>
        <source>--since takes a date such as 2026-05-01, or a date and time such as 2026-05-01T08:00:00Z.</source>
        <translation>--since prend une date comme 2026-05-01, ou une date et une heure comme 2026-05-01T08:00:00Z.</translation>
    </message>
    <message>
        <source>--verify checks every record; it takes neither --serial, --since nor --format csv.</source>
        <translation>--verify contrôle tous les enregistrements ; il ne prend ni --serial, ni --since, ni --format csv.</translation>
    </message>
</context>
<context>
    <name>ListVerb</name>
    <message>
        <source>the loggers attached: port, serial, firmware, kind, state, battery</source>
        <translation>les enregistreurs branchés : port, numéro de série, micrologiciel, type, état, pile</translation>
    </message>
</context>
<context>
    <name>LoggerJob</name>
    <message>
        <source>Interrupted before connecting: the logger is unchanged.</source>
        <translation>Interrompu avant la connexion : l’enregistreur est inchangé.</translation>
    </message>
    <message>
        <source>No logger is attached.</source>
        <translation>Aucun enregistreur n’est branché.</translation>
    </message>
    <message>
        <source>No logger answers on this port.</source>
        <translation>Aucun enregistreur ne répond sur ce port.</translation>
    </message>
    <message>
        <source>No attached logger has this serial number.</source>
        <translation>Aucun enregistreur branché ne porte ce numéro de série.</translation>
    </message>
    <message>
        <source>Locked loggers do not tell theirs: %1; name one with --port.</source>
        <translation>Les enregistreurs verrouillés ne donnent pas le leur : %1 ; désignez-en un avec --port.</translation>
    </message>
    <message>
        <source>The logger&apos;s clock cannot be right (a single-use logger more than 48 hours off the reference): it is refused.</source>
        <translation>L’horloge de l’enregistreur ne peut pas être juste (un enregistreur à usage unique à plus de 48 heures de la référence) : il est refusé.</translation>
    </message>
    <message>
        <source>The logger did not answer the password.</source>
        <translation>L’enregistreur n’a pas répondu au mot de passe.</translation>
    </message>
    <message>
        <source>The logger is locked and refused the password.</source>
        <translation>L’enregistreur est verrouillé et a refusé le mot de passe.</translation>
    </message>
    <message>
        <source>The logger is locked, and no password was given (--password-file, VELMORA_PASSWORD or the terminal).</source>
        <translation>L’enregistreur est verrouillé et aucun mot de passe n’a été donné (--password-file, VELMORA_PASSWORD ou le terminal).</translation>
    </message>
    <message>
        <source>The logger did not tell whether it is locked.</source>
        <translation>L’enregistreur n’a pas dit s’il est verrouillé.</translation>
    </message>
    <message>
        <source>The logger is in the FINISHED state: unlocked, it offers its reports and is not configured.</source>
        <translation>L’enregistreur est dans l’état FINISHED : déverrouillé, il offre ses rapports et n’est pas configuré.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the read.</source>
        <translation>L’enregistreur a été déconnecté pendant la lecture.</translation>
    </message>
    <message>
        <source>Interrupted while reading: the logger is unchanged.</source>
        <translation>Interrompu pendant la lecture : l’enregistreur est inchangé.</translation>
    </message>
    <message>
        <source>The read failed: the logger did not answer every query.</source>
        <translation>La lecture a échoué : l’enregistreur n’a pas répondu à toutes les requêtes.</translation>
    </message>
    <message>
        <source>Read.</source>
        <translation>Lu.</translation>
    </message>
    <message>
        <source>The logger did not answer every query.</source>
        <translation>L’enregistreur n’a pas répondu à toutes les requêtes.</translation>
    </message>
    <message>
        <source>Interrupted before writing: the logger is unchanged.</source>
        <translation>Interrompu avant l’écriture : l’enregistreur est inchangé.</translation>
    </message>
    <message>
        <source>Nothing was written: the logger is recording or has finished.</source>
        <translation>Rien n’a été écrit : l’enregistreur enregistre ou a terminé.</translation>
    </message>
    <message>
        <source>Nothing was written: the automatic START/STOP dates are outdated or do not fit the logger&apos;s clock.</source>
        <translation>Rien n’a été écrit : les dates automatiques START/STOP sont dépassées ou ne correspondent pas à l’horloge de l’enregistreur.</translation>
    </message>
    <message>
        <source>Not started, because the write did not verify.</source>
        <translation>Non démarré, car l’écriture n’a pas été vérifiée.</translation>
    </message>
    <message>
        <source>Interrupted before comparing.</source>
        <translation>Interrompu avant la comparaison.</translation>
    </message>
    <message>
        <source>Interrupted before starting: written and verified, not started.</source>
        <translation>Interrompu avant le démarrage : écrit et vérifié, non démarré.</translation>
    </message>
    <message>
        <source>Interrupted before starting: not started.</source>
        <translation>Interrompu avant le démarrage : non démarré.</translation>
    </message>
    <message>
        <source>Not started: the question was answered no.</source>
        <translation>Non démarré : la réponse à la question a été non.</translation>
    </message>
    <message>
        <source>If the loggers answer late (a busy computer), try again with --slow, or set disablefast=1 in the settings.</source>
        <translation>Si les enregistreurs répondent en retard (un ordinateur chargé), réessayez avec --slow, ou mettez disablefast=1 dans les paramètres.</translation>
    </message>
    <message>
        <source>It is left half-written: write it again once it is back.</source>
        <translation>Il reste à moitié écrit : écrivez-le à nouveau une fois rebranché.</translation>
    </message>
    <message>
        <source>Not started: the last write to this logger did not complete: write it again before starting (or give --force).</source>
        <translation>Non démarré : la dernière écriture dans cet enregistreur n’a pas abouti : écrivez-le à nouveau avant de le démarrer (ou indiquez --force).</translation>
    </message>
</context>
<context>
    <name>LoggerSession</name>
    <message>
        <source>Written and verified: the logger holds every value written.</source>
        <translation>Écrit et vérifié&#xa0;: l&apos;enregistreur contient toutes les valeurs écrites.</translation>
    </message>
    <message>
        <source>Written (not verified).</source>
        <translation>Écrit (non vérifié).</translation>
    </message>
    <message>
        <source>Written, but the logger holds other values: %1.</source>
        <translation>Écrit, mais l&apos;enregistreur contient d&apos;autres valeurs&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Written, but reading it back failed: nothing is verified.</source>
        <translation>Écrit, mais la relecture a échoué&#xa0;: rien n&apos;est vérifié.</translation>
    </message>
    <message>
        <source>Write incomplete: these report texts were not written: %1.</source>
        <translation>Écriture incomplète&#xa0;: ces textes du rapport n&apos;ont pas été écrits&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Write failed: the logger may hold some of the new values.</source>
        <translation>L&apos;écriture a échoué&#xa0;: l&apos;enregistreur contient peut-être une partie des nouvelles valeurs.</translation>
    </message>
    <message>
        <source>Write cancelled: the logger may hold some of the new values.</source>
        <translation>Écriture annulée&#xa0;: l&apos;enregistreur contient peut-être une partie des nouvelles valeurs.</translation>
    </message>
    <message>
        <source>Written, but the logger was disconnected during the verification.</source>
        <translation>Écrit, mais l&apos;enregistreur a été déconnecté pendant la vérification.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the write.</source>
        <translation>L&apos;enregistreur a été déconnecté pendant l&apos;écriture.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Verified: the logger holds every value compared.</source>
        <translation>Vérifié&#xa0;: l&apos;enregistreur contient toutes les valeurs comparées.</translation>
    </message>
    <message>
        <source>The logger holds other values: %1.</source>
        <translation>L&apos;enregistreur contient d&apos;autres valeurs&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the verification.</source>
        <translation>L&apos;enregistreur a été déconnecté pendant la vérification.</translation>
    </message>
    <message>
        <source>Verification failed: the logger did not answer.</source>
        <translation>La vérification a échoué&#xa0;: l&apos;enregistreur n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>Recording started.</source>
        <translation>Enregistrement démarré.</translation>
    </message>
    <message>
        <source>Not started.</source>
        <translation>Non démarré.</translation>
    </message>
    <message>
        <source>Not started: no logger is connected.</source>
        <translation>Non démarré&#xa0;: aucun enregistreur n&apos;est connecté.</translation>
    </message>
    <message>
        <source>Not started: the logger is recording or has finished.</source>
        <translation>Non démarré&#xa0;: l&apos;enregistreur enregistre ou a terminé.</translation>
    </message>
    <message>
        <source>Not started, because the write did not succeed.</source>
        <translation>Non démarré, car l&apos;écriture n&apos;a pas réussi.</translation>
    </message>
    <message>
        <source>Not started: software START is disabled on this logger.</source>
        <translation>Non démarré&#xa0;: le START par logiciel est désactivé sur cet enregistreur.</translation>
    </message>
    <message>
        <source>Not started: the logger did not tell whether this tool may start it.</source>
        <translation>Non démarré&#xa0;: l&apos;enregistreur n&apos;a pas indiqué si cet outil peut le démarrer.</translation>
    </message>
    <message>
        <source>The logger refused to start.</source>
        <translation>L&apos;enregistreur a refusé de démarrer.</translation>
    </message>
    <message>
        <source>The logger refused to start: %1</source>
        <translation>L&apos;enregistreur a refusé de démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>The logger was disconnected during the start: whether it started is unknown.</source>
        <translation>L&apos;enregistreur a été déconnecté pendant le démarrage&#xa0;: on ne sait pas s&apos;il a démarré.</translation>
    </message>
    <message>
        <source>Written; the next record is its verification.</source>
        <translation>Écrit ; l’enregistrement suivant en est la vérification.</translation>
    </message>
    <message>
        <source>Written and verified: the logger holds every value that can be read back (not checkable by read-back: %1).</source>
        <translation>Écrit et vérifié : l&apos;enregistreur contient toutes les valeurs qui peuvent être relues (non vérifiable par relecture : %1).</translation>
    </message>
    <message>
        <source>Nothing was written: the reference time lies after 2038-01-19, which the logger&apos;s clock cannot hold.</source>
        <translation>Rien n&apos;a été écrit : l&apos;heure de référence est postérieure au 19/01/2038, que l&apos;horloge de l&apos;enregistreur ne peut pas contenir.</translation>
    </message>
    <message>
        <source>Verified: the logger holds every value compared (not checkable by read-back: %1).</source>
        <translation>Vérifié : l&apos;enregistreur contient toutes les valeurs comparées (non vérifiable par relecture : %1).</translation>
    </message>
    <message>
        <source>the temperature range</source>
        <translation>la plage de température</translation>
    </message>
    <message>
        <source>the time zone</source>
        <translation>le fuseau horaire</translation>
    </message>
    <message>
        <source>the clock</source>
        <translation>l’horloge</translation>
    </message>
    <message>
        <source>the sampling time</source>
        <translation>l’intervalle d’échantillonnage</translation>
    </message>
    <message>
        <source>the start delay</source>
        <translation>le délai de démarrage</translation>
    </message>
    <message>
        <source>the button lock</source>
        <translation>le verrouillage du bouton</translation>
    </message>
    <message>
        <source>the sender</source>
        <translation>l’expéditeur</translation>
    </message>
    <message>
        <source>the recipient</source>
        <translation>le destinataire</translation>
    </message>
    <message>
        <source>the information</source>
        <translation>les informations</translation>
    </message>
    <message>
        <source>the barcode</source>
        <translation>le code-barres</translation>
    </message>
    <message>
        <source>the shipment type</source>
        <translation>le type d’expédition</translation>
    </message>
    <message>
        <source>the commit of the texts</source>
        <translation>la validation des textes</translation>
    </message>
    <message>
        <source>the policies</source>
        <translation>les règles</translation>
    </message>
    <message>
        <source>the automatic START</source>
        <translation>le START automatique</translation>
    </message>
    <message>
        <source>the automatic STOP</source>
        <translation>le STOP automatique</translation>
    </message>
    <message>
        <source>the password</source>
        <translation>le mot de passe</translation>
    </message>
    <message>
        <source>%1 (command &quot;%2&quot;)</source>
        <translation>%1 (commande « %2 »)</translation>
    </message>
    <message>
        <source>%1: the logger was disconnected</source>
        <translation>%1 : l’enregistreur a été déconnecté</translation>
    </message>
    <message>
        <source>%1: its value cannot be sent</source>
        <translation>%1 : sa valeur ne peut pas être envoyée</translation>
    </message>
    <message>
        <source>%1: the logger answered &quot;%2&quot;</source>
        <translation>%1 : l’enregistreur a répondu « %2 »</translation>
    </message>
    <message>
        <source>%1: no answer</source>
        <translation>%1 : aucune réponse</translation>
    </message>
    <message>
        <source>Write begun: until the write&apos;s own record follows, the logger may hold part of this configuration.</source>
        <translation>Écriture commencée : tant que l’enregistrement de l’écriture elle-même ne suit pas, l’enregistreur contient peut-être une partie de cette configuration.</translation>
    </message>
    <message>
        <source>The record could not be stored.</source>
        <translation>L’enregistrement n’a pas pu être stocké.</translation>
    </message>
    <message>
        <source>It stopped at %1.</source>
        <translation>Elle s’est arrêtée à cette étape : %1.</translation>
    </message>
    <message>
        <source>Write failed at %1. The logger may hold some of the new values.</source>
        <translation>L’écriture a échoué à cette étape : %1. L’enregistreur contient peut-être une partie des nouvelles valeurs.</translation>
    </message>
    <message>
        <source>Write cancelled after %1: the logger may hold some of the new values.</source>
        <translation>Écriture annulée après %1 : l’enregistreur contient peut-être une partie des nouvelles valeurs.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the write, at %1.</source>
        <translation>L’enregistreur a été déconnecté pendant l’écriture, à cette étape : %1.</translation>
    </message>
    <message>
        <source>Not started: the last write to this logger did not complete: write it again before starting.</source>
        <translation>Non démarré : la dernière écriture dans cet enregistreur n’a pas abouti : écrivez-le à nouveau avant de le démarrer.</translation>
    </message>
    <message>
        <source>Not started: the logger was read again to record what it holds, and that read failed.</source>
        <translation>Non démarré : l’enregistreur a été relu pour enregistrer ce qu’il contient, et cette lecture a échoué.</translation>
    </message>
</context>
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
        <translation>Dernière réinitialisation :</translation>
    </message>
    <message>
        <source>Date/time on device:</source>
        <translation>Horloge de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Time Zone on device:</source>
        <translation>Fuseau horaire :</translation>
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
        <translation>Personnalisé (minutes) :</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Délai de démarrage</translation>
    </message>
    <message>
        <source>Custom delay (minutes)</source>
        <translation>Personnalisé (minutes)</translation>
    </message>
    <message>
        <source>Report Information (optional)</source>
        <translation>Informations du rapport (facultatif)</translation>
    </message>
    <message>
        <source>Tracking Information (optional)</source>
        <translation>Informations de suivi (facultatif)</translation>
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
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Velmora Configuration Tool v%1 is available for download.&lt;p&gt;&lt;/p&gt;Updating your current version (v%2.%3.%4) is recommended.&lt;p&gt;&lt;/p&gt;Click Ok to download it.&lt;/center&gt;</source>
        <translation>Velmora Configuration Tool v%1 est disponible au téléchargement.&lt;p&gt;&lt;/p&gt;Il est recommandé de mettre à jour votre version actuelle (v%2.%3.%4).&lt;p&gt;&lt;/p&gt;Cliquez sur OK pour télécharger la nouvelle version.&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Mise à jour obligatoire</translation>
    </message>
    <message>
        <source>Velmora Configuration Tool v%1 is available for download.&lt;p&gt;&lt;/p&gt;Updating your current version (v%2.%3.%4) is mandatory.&lt;p&gt;&lt;/p&gt;This version contains important changes, so the update &lt;font color=&apos;red&apos;&gt;must&lt;/font&gt; be performed.&lt;p&gt;&lt;/p&gt;Click Ok to download it, or Cancel to quit the application.&lt;/center&gt;</source>
        <translation>Velmora Configuration Tool v%1 est disponible au téléchargement.&lt;p&gt;&lt;/p&gt;La mise à jour de votre version actuelle (v%2.%3.%4) est obligatoire.&lt;p&gt;&lt;/p&gt;Cette version contient des modifications importantes, la mise à jour &lt;font color=&apos;red&apos;&gt;doit&lt;/font&gt; donc être effectuée.&lt;p&gt;&lt;/p&gt;Cliquez sur OK pour la télécharger, ou sur Cancel pour quitter l&apos;application.&lt;/center&gt;</translation>
    </message>
    <message>
        <source>About Velmora Configuration Tool</source>
        <translation>À propos de Velmora Configuration Tool</translation>
    </message>
    <message>
        <source>&lt;p&gt;No device found!&lt;br&gt;</source>
        <translation>&lt;p&gt;Aucun appareil trouvé&#xa0;!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Make sure the device is connected and try again.&lt;br&gt;</source>
        <translation>Vérifiez que l&apos;appareil est bien connecté, puis réessayez.&lt;br&gt;</translation>
    </message>
    <message>
        <source>If your Velmora USB is already connected as a USB Thumb Drive, this software tool will be &lt;b&gt;unable&lt;/b&gt; to connect to it.&lt;/p&gt;</source>
        <translation>Si votre Velmora USB est déjà connecté en tant que clé USB, cet outil logiciel &lt;b&gt;ne pourra pas&lt;/b&gt; s&apos;y connecter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connecting to device... </source>
        <translation>Connexion à l&apos;appareil en cours... </translation>
    </message>
    <message>
        <source>&lt;p&gt;Connected to device, but failed to read it correctly.&lt;br&gt;Please retry the Read operation.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Connecté à l&apos;appareil, mais impossible de le lire correctement.&lt;br&gt;Veuillez relancer la lecture.&lt;br&gt;Si le problème persiste, cochez &lt;b&gt;Désactiver la lecture/écriture rapide&lt;/b&gt; dans les &lt;b&gt;Paramètres&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connected to device on %1</source>
        <translation>Connecté à l&apos;appareil sur %1</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>There are modifications that were not written to the device.
Do you really wish to disconnect?</source>
        <translation>Des modifications n&apos;ont pas été écrites dans l&apos;appareil.
Voulez-vous vraiment vous déconnecter&#xa0;?</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>Déconnecté de %1</translation>
    </message>
    <message>
        <source>Disconnect from device (%1)</source>
        <translation>Se déconnecter de l&apos;appareil (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Read procedure failed.&lt;br&gt;Please retry the Read operation.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Échec de la procédure de lecture.&lt;br&gt;Veuillez relancer la lecture.&lt;br&gt;Si le problème persiste, cochez &lt;b&gt;Désactiver la lecture/écriture rapide&lt;/b&gt; dans les &lt;b&gt;Paramètres&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Read from device</source>
        <translation>Lecture de l&apos;appareil</translation>
    </message>
    <message>
        <source>Reading from the device now will erase your changes.
Do you wish to proceed?</source>
        <translation>Si vous lisez l&apos;appareil maintenant, vos modifications seront perdues.
Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Read failed. Please retry.</source>
        <translation>Échec de la lecture. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Reading from device on %1</source>
        <translation>Lecture de l&apos;appareil sur %1 en cours</translation>
    </message>
    <message>
        <source>Reading from device</source>
        <translation>Lecture de l&apos;appareil en cours</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Read successful</source>
        <translation>Lecture réussie</translation>
    </message>
    <message>
        <source>Invalid device detected.</source>
        <translation>Appareil non valide détecté.</translation>
    </message>
    <message>
        <source>This device is in an invalid state.
No connection can be established. Aborting.</source>
        <translation>Cet appareil est dans un état non valide.
Aucune connexion ne peut être établie. Opération abandonnée.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Please replace the battery immediately.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Veuillez remplacer la pile immédiatement.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Please refrain from using this device.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-weight:600; color:#ff0000;&quot;&gt;Veuillez ne pas utiliser cet appareil.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot; font-weight:600; color:#ff0000;&quot;&gt;The device&apos;s battery is LOW.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot; font-weight:600; color:#ff0000;&quot;&gt;La pile de l&apos;appareil est FAIBLE.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Starting logger</source>
        <translation>Démarrage de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>There are modifications that were not written to the device.
Do you really wish to start the device?</source>
        <translation>Des modifications n&apos;ont pas été écrites dans l&apos;appareil.
Voulez-vous vraiment démarrer l&apos;appareil&#xa0;?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Do you wish to start the device?
This operation cannot be undone.</source>
        <translation>Voulez-vous démarrer l&apos;appareil&#xa0;?
Cette opération est irréversible.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to start the device</source>
        <translation>Échec du démarrage de l&apos;appareil</translation>
    </message>
    <message>
        <source>Software START is disabled</source>
        <translation>START par logiciel désactivé</translation>
    </message>
    <message>
        <source>Software START is disabled on this logger.</source>
        <translation>Le START par logiciel est désactivé sur cet enregistreur.</translation>
    </message>
    <message>
        <source>Unable to read the START settings of the device, so it was not started.
Please retry the Start operation.</source>
        <translation>Impossible de lire les paramètres de START de l&apos;appareil, il n&apos;a donc pas été démarré.
Veuillez réessayer de démarrer l&apos;appareil.</translation>
    </message>
    <message>
        <source>Writing to device...</source>
        <translation>Écriture dans l&apos;appareil en cours...</translation>
    </message>
    <message>
        <source>Writing to device</source>
        <translation>Écriture dans l&apos;appareil en cours</translation>
    </message>
    <message>
        <source>Write procedure canceled by user.
Parameters on device may be in an undefined state.
Executing the procedure again is recommended.</source>
        <translation>Procédure d&apos;écriture annulée par l&apos;utilisateur.
Les paramètres de l&apos;appareil sont peut-être dans un état indéfini.
Il est recommandé de relancer la procédure.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Write procedure failed.&lt;br&gt;Parameters on device may be in an undefined state.
Executing the procedure again is recommended.
If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Échec de la procédure d&apos;écriture.&lt;br&gt;Les paramètres de l&apos;appareil sont peut-être dans un état indéfini.
Il est recommandé de relancer la procédure.
Si le problème persiste, cochez &lt;b&gt;Désactiver la lecture/écriture rapide&lt;/b&gt; dans les &lt;b&gt;Paramètres&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Write successful</source>
        <translation>Écriture réussie</translation>
    </message>
    <message>
        <source>Write failed. Please retry</source>
        <translation>Échec de l&apos;écriture. Veuillez réessayer</translation>
    </message>
    <message>
        <source>Check your START/STOP dates</source>
        <translation>Vérifiez vos dates de START/STOP</translation>
    </message>
    <message>
        <source>&lt;p&gt;Your current settings for the automatic START and/or STOP dates are invalid (probably outdated). Please check the &lt;b&gt;Advanced Options&lt;/b&gt; panel before continuing with the &lt;b&gt;Write&lt;/b&gt; operation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les dates de START et/ou de STOP automatiques actuellement définies ne sont pas valides (probablement dépassées). Veuillez vérifier le panneau &lt;b&gt;Options avancées&lt;/b&gt; avant de procéder à l&apos;&lt;b&gt;écriture&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save to preset</source>
        <translation>Enregistrer dans un préréglage</translation>
    </message>
    <message>
        <source>Succesfully saved </source>
        <translation>Enregistré avec succès&#xa0;: </translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Charger un préréglage</translation>
    </message>
    <message>
        <source>Unable to read from selected file. File is corrupted.</source>
        <translation>Impossible de lire le fichier sélectionné. Le fichier est endommagé.</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>Chargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Loaded preset sets a Time Zone (%1) but Time Configuration is currently disabled.
Time Zone will be ignored.</source>
        <translation>Le préréglage chargé définit un fuseau horaire (%1), mais la configuration de l&apos;heure est actuellement désactivée.
Le fuseau horaire sera ignoré.</translation>
    </message>
    <message>
        <source>Loaded preset sets a Time Zone (%1) but Time Server(s) cannot be reached for synchronization.
Time Zone will be ignored.</source>
        <translation>Le préréglage chargé définit un fuseau horaire (%1), mais les serveurs de temps sont injoignables pour la synchronisation.
Le fuseau horaire sera ignoré.</translation>
    </message>
    <message>
        <source>Fetching time and date from server pool...</source>
        <translation>Récupération de la date et de l&apos;heure auprès du groupe de serveurs...</translation>
    </message>
    <message>
        <source>Fetching time and date from %1...</source>
        <translation>Récupération de la date et de l&apos;heure auprès de %1...</translation>
    </message>
    <message>
        <source>server pool</source>
        <translation>groupe de serveurs</translation>
    </message>
    <message>
        <source>Successfully fetched time and date from %1.</source>
        <translation>Date et heure récupérées avec succès auprès de %1.</translation>
    </message>
    <message>
        <source>Unable to fetch date and time from %1. Check your connections or try another server.</source>
        <translation>Impossible de récupérer la date et l&apos;heure auprès de %1. Vérifiez vos connexions ou essayez un autre serveur.</translation>
    </message>
    <message>
        <source>Changing Time Zone setting</source>
        <translation>Modification du fuseau horaire</translation>
    </message>
    <message>
        <source>&lt;p&gt;There are automatic START/STOP dates that were configured using a different Time Zone setting. Please review these settings in the &lt;b&gt;Advanced Options&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Des dates de START/STOP automatiques ont été configurées avec un autre fuseau horaire. Veuillez vérifier ces réglages dans le menu &lt;b&gt;Options avancées&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Updating time and date settings.</source>
        <translation>Mise à jour des réglages de date et d&apos;heure.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. The file does not exist.</source>
        <translation>Impossible de lire le fichier sélectionné. Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. You are not allowed to read it.</source>
        <translation>Impossible de lire le fichier sélectionné. Vous n&apos;avez pas le droit de le lire.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. Its name leads to a loop of symbolic links.</source>
        <translation>Impossible de lire le fichier sélectionné. Son nom mène à une boucle de liens symboliques.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It is a folder, not a file.</source>
        <translation>Impossible de lire le fichier sélectionné. C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It is not a file but a device, a pipe or a socket.</source>
        <translation>Impossible de lire le fichier sélectionné. Ce n&apos;est pas un fichier, mais un périphérique, un tube ou un socket.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It is too large to be a preset.</source>
        <translation>Impossible de lire le fichier sélectionné. Il est trop volumineux pour être un préréglage.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It holds a line too long for a preset.</source>
        <translation>Impossible de lire le fichier sélectionné. Il contient une ligne trop longue pour un préréglage.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. Its content unpacks to more than a preset can hold: the file is damaged or forged.</source>
        <translation>Impossible de lire le fichier sélectionné. Son contenu se décompresse en plus que ce qu&apos;un préréglage peut contenir : le fichier est endommagé ou falsifié.</translation>
    </message>
    <message>
        <source>Unable to read from selected file. It cannot be opened.</source>
        <translation>Impossible de lire le fichier sélectionné. Il ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Other policy bits: %1 → %2</source>
        <translation>Autres bits de règles : %1 → %2</translation>
    </message>
    <message>
        <source>the password</source>
        <translation>le mot de passe</translation>
    </message>
    <message>
        <source>Security settings in preset</source>
        <translation>Paramètres de sécurité dans le préréglage</translation>
    </message>
    <message>
        <source>Loading this preset changes the logger&apos;s security settings:</source>
        <translation>Le chargement de ce préréglage modifie les paramètres de sécurité de l&apos;enregistreur :</translation>
    </message>
    <message>
        <source>They reach the logger only when you click Write. Load the preset?</source>
        <translation>Elles ne parviennent à l&apos;enregistreur que lorsque vous cliquez sur Écrire. Charger le préréglage ?</translation>
    </message>
    <message>
        <source>Preset of the old format</source>
        <translation>Préréglage à l&apos;ancien format</translation>
    </message>
    <message>
        <source>This preset is of the old format (1.0), which carries no integrity check: a damaged or changed value cannot be noticed. Check the loaded values before you write them to a logger.</source>
        <translation>Ce préréglage est à l&apos;ancien format (1.0), qui ne comporte aucun contrôle d&apos;intégrité : une valeur endommagée ou modifiée ne peut pas être détectée. Vérifiez les valeurs chargées avant de les écrire dans un enregistreur.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Download site: &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Site de téléchargement : &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Logger disconnected</source>
        <translation>Enregistreur déconnecté</translation>
    </message>
    <message>
        <source>The logger was unplugged. Plug it in again to read it.</source>
        <translation>L&apos;enregistreur a été débranché. Rebranchez-le pour le lire.</translation>
    </message>
    <message>
        <source>The logger was unplugged. Your edits are kept: plug it in again to carry on with it.</source>
        <translation>L&apos;enregistreur a été débranché. Vos modifications sont conservées&#xa0;: rebranchez-le pour continuer avec lui.</translation>
    </message>
    <message>
        <source>Logger attached again</source>
        <translation>Enregistreur rebranché</translation>
    </message>
    <message>
        <source>The logger %1 is attached again.
Do you wish to reconnect to it and keep your edits?</source>
        <translation>L&apos;enregistreur %1 est de nouveau branché.
Voulez-vous vous y reconnecter et conserver vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Another logger attached</source>
        <translation>Autre enregistreur branché</translation>
    </message>
    <message>
        <source>Another logger (%1) is attached.
Reading it replaces your edits, which were not written to the logger %2.
Do you wish to read it?</source>
        <translation>Un autre enregistreur (%1) est branché.
Le lire remplace vos modifications, qui n&apos;ont pas été écrites dans l&apos;enregistreur %2.
Voulez-vous le lire&#xa0;?</translation>
    </message>
    <message>
        <source>Reconnecting to the logger failed.
Your edits are kept: press Connect to try again.</source>
        <translation>Échec de la reconnexion à l&apos;enregistreur.
Vos modifications sont conservées&#xa0;: cliquez sur Connecter pour réessayer.</translation>
    </message>
    <message>
        <source>Reconnected to device on %1</source>
        <translation>Reconnecté à l&apos;appareil sur %1</translation>
    </message>
    <message>
        <source>Values not shown exactly</source>
        <translation>Valeurs non affichées exactement</translation>
    </message>
    <message>
        <source>&lt;p&gt;The device holds values that the panels cannot show exactly or could not read:&lt;/p&gt;%1&lt;p&gt;They are marked in the panel. A Write replaces them with the values shown.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;appareil contient des valeurs que les panneaux ne peuvent pas afficher exactement ou qui n&apos;ont pas pu être lues&#xa0;:&lt;/p&gt;%1&lt;p&gt;Elles sont signalées dans le panneau. Une écriture les remplace par les valeurs affichées.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The logger was disconnected during the read.
Plug it in again to read it.</source>
        <translation>L&apos;enregistreur a été déconnecté pendant la lecture.
Rebranchez-le pour le lire.</translation>
    </message>
    <message>
        <source>Read failed. The connection was closed.</source>
        <translation>Échec de la lecture. La connexion a été fermée.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Read procedure failed: the device did not tell whether it is password protected, so nothing was read.&lt;br&gt;The connection was closed. Please connect again.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Échec de la procédure de lecture&#xa0;: l&apos;appareil n&apos;a pas indiqué s&apos;il est protégé par mot de passe, rien n&apos;a donc été lu.&lt;br&gt;La connexion a été fermée. Veuillez vous reconnecter.&lt;br&gt;Si le problème persiste, cochez &lt;b&gt;Désactiver la lecture/écriture rapide&lt;/b&gt; dans les &lt;b&gt;Paramètres&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement en cours</translation>
    </message>
    <message>
        <source>This logger is recording. Its settings are shown read-only: it can be neither configured nor started.</source>
        <translation>Cet enregistreur est en cours d&apos;enregistrement. Ses réglages sont affichés en lecture seule&#xa0;: il ne peut être ni configuré ni démarré.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé (rapports consultés)</translation>
    </message>
    <message>
        <source>This logger has finished recording. Its settings are shown read-only.</source>
        <translation>Cet enregistreur a terminé l&apos;enregistrement. Ses réglages sont affichés en lecture seule.</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Inconnu (%1)</translation>
    </message>
    <message>
        <source>Minimum temperature</source>
        <translation>Température minimale</translation>
    </message>
    <message>
        <source>Maximum temperature</source>
        <translation>Température maximale</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1&#xa0;°C</translation>
    </message>
    <message>
        <source>%1: the device&apos;s answer &quot;%2&quot; is not a number; shown as %3</source>
        <translation>%1&#xa0;: la réponse de l&apos;appareil «&#xa0;%2&#xa0;» n&apos;est pas un nombre&#xa0;; affichée comme %3</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1&#xa0;secondes</translation>
    </message>
    <message>
        <source>%1: the device holds %2; shown as %3</source>
        <translation>%1&#xa0;: l&apos;appareil contient %2&#xa0;; affiché comme %3</translation>
    </message>
    <message>
        <source>Started now, the device records with the settings it holds, not with your modifications. &quot;Write and Start&quot; writes them first and starts only if they were all written.</source>
        <translation>Démarré maintenant, l&apos;appareil enregistre avec les réglages qu&apos;il contient, et non avec vos modifications. «&#xa0;Écrire et démarrer&#xa0;» les écrit d&apos;abord et ne démarre que si elles ont toutes été écrites.</translation>
    </message>
    <message>
        <source>Write and Start</source>
        <translation>Écrire et démarrer</translation>
    </message>
    <message>
        <source>The device was not started, because the write did not complete.</source>
        <translation>L&apos;appareil n&apos;a pas été démarré, car l&apos;écriture n&apos;a pas abouti.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Recording started on %1 at %2</source>
        <translation>Enregistrement démarré sur %1 à %2</translation>
    </message>
    <message>
        <source>Logger started</source>
        <translation>Enregistreur démarré</translation>
    </message>
    <message>
        <source>Start failed</source>
        <translation>Échec du démarrage</translation>
    </message>
    <message>
        <source>The logger answered: %1</source>
        <translation>L&apos;enregistreur a répondu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Start failed: %1</source>
        <translation>Échec du démarrage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Start failed: software START is disabled</source>
        <translation>Échec du démarrage&#xa0;: le START par logiciel est désactivé</translation>
    </message>
    <message>
        <source>The logger was disconnected during the start.
Whether it started is unknown: plug it in again to see its state.</source>
        <translation>L&apos;enregistreur a été déconnecté pendant le démarrage.
On ne sait pas s&apos;il a démarré&#xa0;: rebranchez-le pour voir son état.</translation>
    </message>
    <message>
        <source>The logger was disconnected during the write.
Your settings are kept: write them again once it is reconnected.</source>
        <translation>L&apos;enregistreur a été déconnecté pendant l&apos;écriture.
Vos réglages sont conservés&#xa0;: écrivez-les de nouveau une fois qu&apos;il sera reconnecté.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Write incomplete: these report texts were not written to the device: %1.&lt;br&gt;Everything else was written. Please retry the Write operation.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Écriture incomplète&#xa0;: ces textes du rapport n&apos;ont pas été écrits dans l&apos;appareil&#xa0;: %1.&lt;br&gt;Tout le reste a été écrit. Veuillez relancer l&apos;écriture.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Write incomplete</source>
        <translation>Écriture incomplète</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinataire</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Shipment type</source>
        <translation>Type d&apos;expédition</translation>
    </message>
    <message>
        <source>Write to device</source>
        <translation>Écrire dans l&apos;appareil</translation>
    </message>
    <message>
        <source>&lt;p&gt;The device holds values that the panels cannot show exactly or could not read:&lt;/p&gt;%1&lt;p&gt;Writing replaces them with the values shown. Do you wish to write?&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;appareil contient des valeurs que les panneaux ne peuvent pas afficher exactement ou qui n&apos;ont pas pu être lues&#xa0;:&lt;/p&gt;%1&lt;p&gt;L&apos;écriture les remplace par les valeurs affichées. Voulez-vous écrire&#xa0;?&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sa&amp;mpling time</source>
        <translation>&amp;Intervalle d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Start de&amp;lay</source>
        <translation>Délai de démarra&amp;ge</translation>
    </message>
    <message>
        <source>&amp;Operating temperature range</source>
        <translation>Plage de &amp;température de fonctionnement</translation>
    </message>
    <message>
        <source>Mi&amp;nimum (°C):</source>
        <translation>&amp;Minimum (°C)&#xa0;:</translation>
    </message>
    <message>
        <source>Ma&amp;ximum (°C):</source>
        <translation>Ma&amp;ximum (°C)&#xa0;:</translation>
    </message>
    <message>
        <source>Disable changes via &amp;button</source>
        <translation>Bloq&amp;uer les modifications par le bouton</translation>
    </message>
    <message>
        <source>&amp;Advanced Options</source>
        <translation>&amp;Options avancées</translation>
    </message>
    <message>
        <source>S&amp;ender:</source>
        <translation>&amp;Expéditeur&#xa0;:</translation>
    </message>
    <message>
        <source>Reci&amp;pient:</source>
        <translation>De&amp;stinataire&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Information:</source>
        <translation>I&amp;nformations&#xa0;:</translation>
    </message>
    <message>
        <source>Barcode on lo&amp;gger:</source>
        <translation>Code-&amp;barres de l&apos;enregistreur&#xa0;:</translation>
    </message>
    <message>
        <source>Shipment t&amp;ype:</source>
        <translation>T&amp;ype d&apos;expédition&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connecter</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>Éc&amp;rire</translation>
    </message>
    <message>
        <source>&amp;Defaut preset    </source>
        <translation>&amp;Préréglage par défaut    </translation>
    </message>
    <message>
        <source>&amp;Start  </source>
        <translation>&amp;Démarrer  </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Save all to preset</source>
        <translation>&amp;Tout enregistrer dans un préréglage</translation>
    </message>
    <message>
        <source>&amp;Load from preset</source>
        <translation>&amp;Charger depuis un préréglage</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Quickstart guide</source>
        <translation>&amp;Guide de démarrage rapide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Change the time zone of the device</source>
        <translation>Changer le fuseau horaire de l&apos;appareil</translation>
    </message>
    <message>
        <source>Time Zone Editor</source>
        <translation>Éditeur de fuseau horaire</translation>
    </message>
    <message>
        <source>Dis&amp;connect</source>
        <translation>Dé&amp;connecter</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique...</translation>
    </message>
    <message>
        <source>The security policies ask for a password, but no password is set.
Do you wish to write without a password?</source>
        <translation>Les règles de sécurité demandent un mot de passe, mais aucun mot de passe n&apos;est défini.
Voulez-vous écrire sans mot de passe ?</translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation>Déverrouiller l&apos;appareil</translation>
    </message>
    <message>
        <source>Failed while trying to unlock device.</source>
        <translation>Échec du déverrouillage de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Verifying the settings on the device</source>
        <translation>Vérification des réglages dans l&apos;appareil</translation>
    </message>
    <message>
        <source>Write successful and verified</source>
        <translation>Écriture réussie et vérifiée</translation>
    </message>
    <message>
        <source>Write not verified: the device holds other values</source>
        <translation>Écriture non vérifiée : l&apos;appareil contient d&apos;autres valeurs</translation>
    </message>
    <message>
        <source>%1: written &quot;%2&quot;, found &quot;%3&quot;</source>
        <translation>%1 : écrit « %2 », trouvé « %3 »</translation>
    </message>
    <message>
        <source>Write not verified</source>
        <translation>Écriture non vérifiée</translation>
    </message>
    <message>
        <source>The settings were written, but reading them back shows other values on the device:</source>
        <translation>Les réglages ont été écrits, mais leur relecture montre d&apos;autres valeurs dans l&apos;appareil :</translation>
    </message>
    <message>
        <source>Please retry the Write operation.</source>
        <translation>Veuillez relancer l&apos;écriture.</translation>
    </message>
    <message>
        <source>Write not verified: reading back failed</source>
        <translation>Écriture non vérifiée : la relecture a échoué</translation>
    </message>
    <message>
        <source>The settings were written, but reading them back failed, so they are not verified.
Please retry the Write operation.</source>
        <translation>Les réglages ont été écrits, mais leur relecture a échoué : ils ne sont donc pas vérifiés.
Veuillez relancer l&apos;écriture.</translation>
    </message>
    <message>
        <source>The configuration records cannot be opened, so this was not recorded: %1</source>
        <translation>Le journal des configurations ne peut pas être ouvert, cette opération n&apos;a donc pas été enregistrée : %1</translation>
    </message>
    <message>
        <source>The configuration record could not be stored yet: %1
It is kept and stored as soon as possible; it is lost if the program ends before.</source>
        <translation>L&apos;enregistrement de configuration n&apos;a pas encore pu être stocké : %1
Il est conservé et stocké dès que possible ; il sera perdu si le programme se termine avant.</translation>
    </message>
    <message>
        <source>The configuration record could not be kept: %1</source>
        <translation>L&apos;enregistrement de configuration n&apos;a pas pu être conservé : %1</translation>
    </message>
    <message>
        <source>Records waiting for the records server: %1</source>
        <translation>Enregistrements en attente du serveur d&apos;enregistrements : %1</translation>
    </message>
    <message>
        <source>Configuration records</source>
        <translation>Enregistrements de configuration</translation>
    </message>
    <message>
        <source>Save &amp;certificate...</source>
        <translation>Enregistrer le &amp;certificat...</translation>
    </message>
    <message>
        <source>Write refused: the reference time is beyond the logger&apos;s clock</source>
        <translation>Écriture refusée : l&apos;heure de référence dépasse l&apos;horloge de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Write successful and verified; not checkable by read-back: %1</source>
        <translation>Écriture réussie et vérifiée ; non vérifiable par relecture : %1</translation>
    </message>
    <message>
        <source>Unable to fetch date and time from %1. %2.</source>
        <translation>Impossible de récupérer la date et l&apos;heure auprès de %1. %2.</translation>
    </message>
    <message>
        <source>Locked logger attached</source>
        <translation>Enregistreur verrouillé branché</translation>
    </message>
    <message>
        <source>A locked logger was attached: unlock it to see whether it is the one you were editing.
Do you wish to unlock it?</source>
        <translation>Un enregistreur verrouillé a été branché : déverrouillez-le pour voir si c’est celui que vous modifiiez.
Voulez-vous le déverrouiller ?</translation>
    </message>
    <message>
        <source>The record that this write began was not stored first: had the program ended during the write, nothing would show that the logger may be half-written.</source>
        <translation>L’enregistrement du début de cette écriture n’a pas été stocké d’abord : si le programme s’était arrêté pendant l’écriture, rien ne montrerait que l’enregistreur est peut-être à moitié écrit.</translation>
    </message>
    <message>
        <source>The last write to this logger did not complete: write it again before starting.</source>
        <translation>La dernière écriture dans cet enregistreur n’a pas abouti : écrivez-le à nouveau avant de le démarrer.</translation>
    </message>
    <message>
        <source>Do you wish to start it all the same?</source>
        <translation>Voulez-vous le démarrer quand même ?</translation>
    </message>
    <message>
        <source>&lt;p&gt;The device was read again before the start, to record what it holds, and the read failed, so it was not started.&lt;br&gt;Please retry the Start operation.&lt;br&gt;If the issue persists, select &lt;b&gt;Disable fast Read/Write&lt;/b&gt; under the &lt;b&gt;Settings&lt;/b&gt; menu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L’appareil a été relu avant le démarrage, pour enregistrer ce qu’il contient, et la lecture a échoué ; il n’a donc pas été démarré.&lt;br&gt;Veuillez relancer le démarrage.&lt;br&gt;Si le problème persiste, cochez &lt;b&gt;Désactiver la lecture/écriture rapide&lt;/b&gt; dans les &lt;b&gt;Paramètres&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Not started: the last write did not complete</source>
        <translation>Non démarré : la dernière écriture n’a pas abouti</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Password protected device</source>
        <translation>Appareil protégé par mot de passe</translation>
    </message>
    <message>
        <source>This device is password protected. Please unlock it to continue:</source>
        <translation>Cet appareil est protégé par mot de passe. Veuillez le déverrouiller pour continuer&#xa0;:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Plus...</translation>
    </message>
    <message>
        <source>Logger Information</source>
        <translation>Informations sur l&apos;enregistreur</translation>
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
        <source>Less...</source>
        <translation>Moins...</translation>
    </message>
    <message>
        <source>The device is in the IDLE state.
After unlocking, it will be configurable with this tool.</source>
        <translation>L&apos;appareil est dans l&apos;état IDLE.
Une fois déverrouillé, il pourra être configuré avec cet outil.</translation>
    </message>
    <message>
        <source>The device is in the FINISHED state.
After unlocking, the measurement reports will become available.</source>
        <translation>L&apos;appareil est dans l&apos;état FINISHED.
Après le déverrouillage, les rapports de mesure seront disponibles.</translation>
    </message>
    <message>
        <source>Unlock device</source>
        <translation>Déverrouiller l&apos;appareil</translation>
    </message>
    <message>
        <source>Failed while trying to unlock device.</source>
        <translation>Échec du déverrouillage de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Mot de passe incorrect.</translation>
    </message>
</context>
<context>
    <name>PasswordSource</name>
    <message>
        <source>The password file %1 cannot be read: %2.</source>
        <translation>Le fichier de mot de passe %1 ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>The password file %1 is no regular file.</source>
        <translation>Le fichier de mot de passe %1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The password file %1 may be read or changed by every user of this computer; make it yours alone (chmod 600).</source>
        <translation>Le fichier de mot de passe %1 peut être lu ou modifié par tout utilisateur de cet ordinateur ; réservez-le à vous seul (chmod 600).</translation>
    </message>
    <message>
        <source>The password file %1 is too large for a password.</source>
        <translation>Le fichier de mot de passe %1 est trop grand pour un mot de passe.</translation>
    </message>
    <message>
        <source>The password file %1 may be read by its group.</source>
        <translation>Le fichier de mot de passe %1 peut être lu par son groupe.</translation>
    </message>
</context>
<context>
    <name>PresetInput</name>
    <message>
        <source>The preset %1 cannot be used: %2.</source>
        <translation>Le préréglage %1 ne peut pas être utilisé : %2.</translation>
    </message>
    <message>
        <source>The preset %1 has the old format 1.0, which has no checksum: damage to it cannot be noticed.</source>
        <translation>Le préréglage %1 est à l’ancien format 1.0, sans somme de contrôle : un dommage ne peut pas être remarqué.</translation>
    </message>
    <message>
        <source>--set does not take the password, which every user could read on the command line; put it into the preset.</source>
        <translation>--set ne prend pas le mot de passe, que tout utilisateur pourrait lire sur la ligne de commande ; mettez-le dans le préréglage.</translation>
    </message>
    <message>
        <source>--set takes KEY=VALUE, not &quot;%1&quot;.</source>
        <translation>--set prend CLÉ=VALEUR, pas « %1 ».</translation>
    </message>
    <message>
        <source>--set: &quot;%1&quot; is no preset key. The keys are: %2.</source>
        <translation>--set : « %1 » n’est pas une clé de préréglage. Les clés sont : %2.</translation>
    </message>
    <message>
        <source>--set %1=%2: %1 takes %3.</source>
        <translation>--set %1=%2 : %1 prend %3.</translation>
    </message>
    <message>
        <source>degrees Celsius, such as 2, -30 or 8.5</source>
        <translation>des degrés Celsius, comme 2, -30 ou 8.5</translation>
    </message>
    <message>
        <source>seconds in whole minutes from 60 to 57600, such as 900</source>
        <translation>des secondes en minutes entières de 60 à 57600, comme 900</translation>
    </message>
    <message>
        <source>Air, Land, Sea, or nothing for no shipment type</source>
        <translation>Air, Land, Sea, ou rien pour aucun type d’expédition</translation>
    </message>
    <message>
        <source>1 (on) or 0 (off)</source>
        <translation>1 (activé) ou 0 (désactivé)</translation>
    </message>
    <message>
        <source>the policies word, a number from 0 to 65535</source>
        <translation>le mot des règles, un nombre de 0 à 65535</translation>
    </message>
    <message>
        <source>a date as hh:mm:ss dd/MM/yyyy on the logger&apos;s clock, such as 08:00:00 24/12/2026</source>
        <translation>une date au format hh:mm:ss dd/MM/yyyy selon l’horloge de l’enregistreur, comme 08:00:00 24/12/2026</translation>
    </message>
    <message>
        <source>whole minutes from 1 to 960</source>
        <translation>des minutes entières de 1 à 960</translation>
    </message>
    <message>
        <source>The preset&apos;s sampling time (%1 = %2 s) is none the tool writes: %3.</source>
        <translation>L’intervalle d’échantillonnage du préréglage (%1 = %2 s) n’est pas de ceux que l’outil écrit : %3.</translation>
    </message>
    <message>
        <source>The preset&apos;s start delay (%1 = %2 s) is none the tool writes: %3.</source>
        <translation>Le délai de démarrage du préréglage (%1 = %2 s) n’est pas de ceux que l’outil écrit : %3.</translation>
    </message>
    <message>
        <source>The %1 text goes out as the logger can hold it: &quot;%2&quot;.</source>
        <translation>Le texte %1 part tel que l’enregistreur peut le garder : « %2 ».</translation>
    </message>
    <message>
        <source>The preset&apos;s temperature range (%1 = %2, %3 = %4) is none the tool writes: hundredths of a degree, the minimum from %5 to %6 °C, the maximum from %7 to %8 °C.</source>
        <translation>La plage de température du préréglage (%1 = %2, %3 = %4) n’est pas de celles que l’outil écrit : des centièmes de degré, le minimum de %5 à %6 °C, le maximum de %7 à %8 °C.</translation>
    </message>
    <message>
        <source>The preset&apos;s temperature range (%1 to %2 °C) is narrower than one degree.</source>
        <translation>La plage de température du préréglage (%1 à %2 °C) est plus étroite qu’un degré.</translation>
    </message>
</context>
<context>
    <name>ReadVerb</name>
    <message>
        <source>the configuration of loggers</source>
        <translation>la configuration des enregistreurs</translation>
    </message>
</context>
<context>
    <name>RecordBook</name>
    <message>
        <source>The configuration records are not open.</source>
        <translation>Les enregistrements de configuration ne sont pas ouverts.</translation>
    </message>
</context>
<context>
    <name>RecordComparisonModel</name>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>As read</source>
        <translation>Tel que lu</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Tel qu&apos;écrit</translation>
    </message>
    <message>
        <source>Read back</source>
        <translation>Relu</translation>
    </message>
</context>
<context>
    <name>RecordCsv</name>
    <message>
        <source>The records could not be written: %1</source>
        <translation>Les enregistrements n&apos;ont pas pu être écrits&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RecordDatabase</name>
    <message>
        <source>The SQLite driver of Qt is not installed (package libqt5sql5-sqlite).</source>
        <translation>Le pilote SQLite de Qt n&apos;est pas installé (paquet libqt5sql5-sqlite).</translation>
    </message>
    <message>
        <source>The PostgreSQL driver of Qt is not installed (package libqt5sql5-psql).</source>
        <translation>Le pilote PostgreSQL de Qt n&apos;est pas installé (paquet libqt5sql5-psql).</translation>
    </message>
    <message>
        <source>The tool cannot connect to the records server %1: %2</source>
        <translation>L&apos;outil ne peut pas se connecter au serveur d&apos;enregistrements %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The records server %1 reported an error: %2</source>
        <translation>Le serveur d&apos;enregistrements %1 a signalé une erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>The records database %1 is locked by another program.</source>
        <translation>La base d&apos;enregistrements %1 est verrouillée par un autre programme.</translation>
    </message>
    <message>
        <source>The disk holding the records database %1 is full.</source>
        <translation>Le disque qui contient la base d&apos;enregistrements %1 est plein.</translation>
    </message>
    <message>
        <source>The records database %1 is damaged or not a records database: %2</source>
        <translation>La base d&apos;enregistrements %1 est endommagée ou n&apos;est pas une base d&apos;enregistrements&#xa0;: %2</translation>
    </message>
    <message>
        <source>The records database %1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire dans la base d&apos;enregistrements %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The records database %1 reported an error: %2</source>
        <translation>La base d&apos;enregistrements %1 a signalé une erreur&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a records database.</source>
        <translation>%1 n&apos;est pas une base d&apos;enregistrements.</translation>
    </message>
    <message>
        <source>The records database %1 was written by a newer version of the tool.</source>
        <translation>La base d&apos;enregistrements %1 a été écrite par une version plus récente de l&apos;outil.</translation>
    </message>
    <message>
        <source>The records server %1 has no configuration records table: set it up with %2 (%3).</source>
        <translation>Le serveur d&apos;enregistrements %1 n&apos;a pas de table des enregistrements de configuration&#xa0;: installez-la avec %2 (%3).</translation>
    </message>
</context>
<context>
    <name>RecordKeeper</name>
    <message numerus="yes">
        <source>%n record(s) have not reached the records server yet (%1); those in the local outbox go with a later run.</source>
        <translation>
            <numerusform>%n enregistrement n’a pas encore atteint le serveur d’enregistrements (%1) ; ceux de la boîte d’envoi locale partiront lors d’une exécution ultérieure.</numerusform>
            <numerusform>%n enregistrements n’ont pas encore atteint le serveur d’enregistrements (%1) ; ceux de la boîte d’envoi locale partiront lors d’une exécution ultérieure.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be stored and are lost: %1</source>
        <translation>
            <numerusform>%n enregistrement n’a pas pu être stocké et est perdu : %1</numerusform>
            <numerusform>%n enregistrements n’ont pas pu être stockés et sont perdus : %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordOutbox</name>
    <message>
        <source>A record waiting for the server is damaged (waiting entry %1).</source>
        <translation>Un enregistrement en attente du serveur est endommagé (entrée en attente %1).</translation>
    </message>
</context>
<context>
    <name>RecordStore</name>
    <message>
        <source>The records database is damaged: %1</source>
        <translation>La base d&apos;enregistrements est endommagée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The protection of the records against changes was removed (trigger %1 is missing).</source>
        <translation>La protection des enregistrements contre les modifications a été supprimée (le déclencheur %1 manque).</translation>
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
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Device Time Configuration</source>
        <translation>Configuration de l&apos;heure de l&apos;appareil</translation>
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
        <source>Fetch time reference from multiple servers. Using single servers is disencouraged, as they may send slightly outdated references.</source>
        <translation>Obtient l&apos;heure de référence de plusieurs serveurs. Un serveur unique est déconseillé, car il peut envoyer une référence légèrement décalée.</translation>
    </message>
    <message>
        <source>General Device Settings</source>
        <translation>Paramètres généraux de l&apos;appareil</translation>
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
    <message>
        <source>&amp;Preset file:</source>
        <translation>&amp;Fichier de préréglage :</translation>
    </message>
    <message>
        <source>Choose the default preset file</source>
        <translation>Choisir le fichier du préréglage par défaut</translation>
    </message>
    <message>
        <source>Choose preset file</source>
        <translation>Choisir le fichier de préréglage</translation>
    </message>
    <message>
        <source>&amp;Enable preset</source>
        <translation>&amp;Activer le préréglage</translation>
    </message>
    <message>
        <source>Application &amp;font size:</source>
        <translation>&amp;Taille de police de l&apos;application&#xa0;:</translation>
    </message>
    <message>
        <source>Application &amp;language:</source>
        <translation>&amp;Langue de l&apos;application&#xa0;:</translation>
    </message>
    <message>
        <source>Time &amp;Server (NTP):</source>
        <translation>&amp;Serveur de temps (NTP)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Disable Time Configuration</source>
        <translation>Désactiver la &amp;configuration de l&apos;heure</translation>
    </message>
    <message>
        <source>Use &amp;multiple time servers (recommended)</source>
        <translation>&amp;Utiliser plusieurs serveurs de temps (recommandé)</translation>
    </message>
    <message>
        <source>Disable fast &amp;Read/Write (recommended for slower computers)</source>
        <translation>&amp;Désactiver la lecture/écriture rapide (recommandé pour les ordinateurs lents)</translation>
    </message>
    <message>
        <source>&amp;Verify after writing</source>
        <translation>&amp;Vérifier après l&apos;écriture</translation>
    </message>
    <message>
        <source>Reads the settings back from the logger after every write and compares them with what was written. Off, a write only sends them.</source>
        <translation>Relit les réglages de l&apos;enregistreur après chaque écriture et les compare à ce qui a été écrit. Désactivé, l&apos;écriture ne fait que les envoyer.</translation>
    </message>
    <message>
        <source>Configuration Records</source>
        <translation>Enregistrements de configuration</translation>
    </message>
    <message>
        <source>Every write, verification and start is recorded in vlrecords.db beside the settings file. With a records server, the records wait there until the server can be reached.</source>
        <translation>Chaque écriture, vérification et démarrage est enregistré dans vlrecords.db, à côté du fichier de réglages. Avec un serveur d&apos;enregistrements, les enregistrements y attendent que le serveur soit joignable.</translation>
    </message>
    <message>
        <source>Use a records server for several s&amp;tations (PostgreSQL)</source>
        <translation>Utiliser un serveur d&apos;enregistrements pour plusieurs p&amp;ostes (PostgreSQL)</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Hôte&#xa0;:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <source>Data&amp;base:</source>
        <translation>&amp;Base de données&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>Utilisat&amp;eur&#xa0;:</translation>
    </message>
    <message>
        <source>The server&apos;s password is never kept in the settings: PostgreSQL reads it from its own password file (~/.pgpass, or the file PGPASSFILE names).</source>
        <translation>Le mot de passe du serveur n&apos;est jamais conservé dans les réglages : PostgreSQL le lit dans son propre fichier de mots de passe (~/.pgpass, ou le fichier que désigne PGPASSFILE).</translation>
    </message>
    <message>
        <source>Configuration Certificates</source>
        <translation>Certificats de configuration</translation>
    </message>
    <message>
        <source>The certificates name the operator and the site as the person and place that configured the loggers, beside a line for the signature.</source>
        <translation>Les certificats nomment l&apos;opérateur et le site comme la personne et le lieu qui ont configuré les enregistreurs, à côté d&apos;une ligne pour la signature.</translation>
    </message>
    <message>
        <source>Operator&apos;s &amp;name:</source>
        <translation>&amp;Nom de l&apos;opérateur :</translation>
    </message>
    <message>
        <source>The name printed as the operator&apos;s on the certificates. Left empty, the full name of your account.</source>
        <translation>Le nom que les certificats impriment comme celui de l&apos;opérateur. Laissé vide, le nom complet de votre compte.</translation>
    </message>
    <message>
        <source>S&amp;ite or company:</source>
        <translation>S&amp;ite ou entreprise :</translation>
    </message>
    <message>
        <source>The site or company of this station, as the certificates print it.</source>
        <translation>Le site ou l&apos;entreprise de ce poste, tel que les certificats l&apos;impriment.</translation>
    </message>
</context>
<context>
    <name>StartVerb</name>
    <message>
        <source>Start a logger whose last write, as the station&apos;s records tell, did not complete (failed, cancelled, unplugged, killed, or read back otherwise) all the same; without it such a logger is not started (exit status 1).</source>
        <translation>Démarre quand même un enregistreur dont la dernière écriture, d’après les enregistrements du poste, n’a pas abouti (échouée, annulée, débranché, programme tué ou relue autrement) ; sans elle, un tel enregistreur n’est pas démarré (code de sortie 1).</translation>
    </message>
    <message>
        <source>start the recording</source>
        <translation>démarre l’enregistrement</translation>
    </message>
</context>
<context>
    <name>TimeManager</name>
    <message>
        <source>No time server answered</source>
        <translation>Aucun serveur de temps n’a répondu</translation>
    </message>
    <message>
        <source>The time servers disagree</source>
        <translation>Les serveurs de temps ne concordent pas</translation>
    </message>
</context>
<context>
    <name>TimeZoneDialog</name>
    <message>
        <source>Time Zone Editor</source>
        <translation>Éditeur de fuseau horaire</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Heure de référence</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source&#xa0;:</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>UTC/GMT:</source>
        <translation>UTC/GMT&#xa0;:</translation>
    </message>
    <message>
        <source>Local:</source>
        <translation>Heure locale&#xa0;:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Date/heure actuelle&#xa0;:</translation>
    </message>
    <message>
        <source>Updated date/time:</source>
        <translation>Nouvelle date/heure&#xa0;:</translation>
    </message>
    <message>
        <source> (Time Zone Unknown)</source>
        <translation> (fuseau horaire inconnu)</translation>
    </message>
    <message>
        <source>Server pool</source>
        <translation>Plusieurs serveurs de temps</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Are you sure you want to change the device&apos;s time setting?</source>
        <translation>Voulez-vous vraiment modifier le réglage de l&apos;heure de l&apos;appareil&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Set to:</source>
        <translation>&amp;Nouveau fuseau horaire&#xa0;:</translation>
    </message>
</context>
<context>
    <name>VelmoraCli</name>
    <message>
        <source>&quot;velmora-cli --help&quot; lists the commands and their options.</source>
        <translation>« velmora-cli --help » liste les commandes et leurs options.</translation>
    </message>
    <message>
        <source>The settings cannot be read (%1); the defaults apply.</source>
        <translation>Les paramètres ne peuvent pas être lus (%1) ; les valeurs par défaut s’appliquent.</translation>
    </message>
    <message>
        <source>The output cannot be written.</source>
        <translation>La sortie ne peut pas être écrite.</translation>
    </message>
    <message>
        <source>The configuration records cannot be opened: %1</source>
        <translation>Les enregistrements de configuration ne peuvent pas être ouverts : %1</translation>
    </message>
    <message>
        <source>The preset&apos;s time zone &quot;%1&quot; is none the tool knows.</source>
        <translation>L’outil ne connaît pas le fuseau horaire « %1 » du préréglage.</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>numéro de série %1</translation>
    </message>
    <message>
        <source>No logger is attached.</source>
        <translation>Aucun enregistreur n’est branché.</translation>
    </message>
    <message>
        <source>Several loggers are attached (%1): name one with --port or --serial, or give --all.</source>
        <translation>Plusieurs enregistreurs sont branchés (%1) : désignez-en un avec --port ou --serial, ou donnez --all.</translation>
    </message>
    <message>
        <source>the time server pool</source>
        <translation>le groupe de serveurs de temps</translation>
    </message>
    <message>
        <source>Fetching the time from %1...</source>
        <translation>Obtention de l’heure auprès de %1...</translation>
    </message>
    <message>
        <source>No answer from %1: the loggers&apos; clocks and time zones are not set, and the records use this computer&apos;s clock.</source>
        <translation>Pas de réponse de %1 : les horloges et fuseaux horaires des enregistreurs ne sont pas réglés, et les enregistrements utilisent l’horloge de cet ordinateur.</translation>
    </message>
    <message>
        <source>Starting cannot be undone, so it is asked first, and there is no terminal to ask: give --yes to start without asking.</source>
        <translation>Un démarrage est irréversible, il est donc demandé d’abord, et aucun terminal ne peut être interrogé : donnez --yes pour démarrer sans demander.</translation>
    </message>
    <message>
        <source>The configuration records cannot be kept: %1. The loggers are configured all the same.</source>
        <translation>Les enregistrements de configuration ne peuvent pas être conservés : %1. Les enregistreurs sont configurés quand même.</translation>
    </message>
    <message>
        <source>The preset&apos;s time zone %1 is not written, as the clocks are not set.</source>
        <translation>Le fuseau horaire %1 du préréglage n’est pas écrit, car les horloges ne sont pas réglées.</translation>
    </message>
    <message>
        <source>%1 (%2): the loggers&apos; clocks and time zones are not set, and the records use this computer&apos;s clock.</source>
        <translation>%1 (%2) : les horloges et fuseaux horaires des enregistreurs ne sont pas réglés, et les enregistrements utilisent l’horloge de cet ordinateur.</translation>
    </message>
    <message>
        <source>%1 is the logger %2 again: it is worked on once.</source>
        <translation>%1 est à nouveau l’enregistreur %2 : il n’est traité qu’une fois.</translation>
    </message>
</context>
<context>
    <name>VelmoraInterface</name>
    <message>
        <source>I/O error when reading %1: %2</source>
        <translation>Erreur d&apos;E/S lors de la lecture de %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>VerifyVerb</name>
    <message>
        <source>compare loggers with a preset, without writing</source>
        <translation>compare les enregistreurs à un préréglage, sans écrire</translation>
    </message>
</context>
<context>
    <name>WriteVerb</name>
    <message>
        <source>Do not read the configuration back after writing.</source>
        <translation>Ne relit pas la configuration après l’écriture.</translation>
    </message>
    <message>
        <source>Start each logger once its write verified; a logger whose write did not verify is never started.</source>
        <translation>Démarre chaque enregistreur dès que son écriture est vérifiée ; un enregistreur dont l’écriture n’est pas vérifiée n’est jamais démarré.</translation>
    </message>
    <message>
        <source>write a preset to loggers, read it back and compare (--start: then start them)</source>
        <translation>écrit un préréglage dans les enregistreurs, le relit et compare (--start : puis les démarre)</translation>
    </message>
    <message>
        <source>--start starts a logger only after its write verified; it cannot go with --no-verify.</source>
        <translation>--start ne démarre un enregistreur qu’après une écriture vérifiée ; il ne va pas avec --no-verify.</translation>
    </message>
    <message>
        <source>--yes answers the start question; it goes with --start.</source>
        <translation>--yes répond à la question du démarrage ; il va avec --start.</translation>
    </message>
</context>
<context>
    <name>WriteVerification</name>
    <message>
        <source>Minimum temperature</source>
        <translation>Température minimale</translation>
    </message>
    <message>
        <source>Maximum temperature</source>
        <translation>Température maximale</translation>
    </message>
    <message>
        <source>Sampling time</source>
        <translation>Intervalle d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Start delay</source>
        <translation>Délai de démarrage</translation>
    </message>
    <message>
        <source>Button lock</source>
        <translation>Verrouillage du bouton</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Destinataire</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Shipment type</source>
        <translation>Type d&apos;expédition</translation>
    </message>
    <message>
        <source>Security and START/STOP policies</source>
        <translation>Politiques de sécurité et de START/STOP</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Automatic START</source>
        <translation>START automatique</translation>
    </message>
    <message>
        <source>Automatic STOP</source>
        <translation>STOP automatique</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Prepares a Velmora USB temperature data logger for a shipment: reads and sets its configuration, report texts and clock, and starts the recording.</source>
        <translation>Prépare un enregistreur de température USB Velmora pour une expédition : lit et règle sa configuration, les textes du rapport et l&apos;horloge, puis démarre l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Print the diagnostic log as well.</source>
        <translation>Afficher aussi le journal de diagnostic.</translation>
    </message>
</context>
</TS>
