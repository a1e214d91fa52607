<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME_NEUTRAL TAVREL</source>
        <translation>Tavrel</translation>
    </message>
    <message>
        <source>TAVREL VERSION_PRO</source>
        <translation>Tavrel Pro</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisation du système</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Système d'exploitation</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Version du client</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Une grave erreur de mémoire s'est produite</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Une erreur grave s'est produite</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Un fichier de projet a été enregistré - ce projet sera chargé automatiquement au prochain démarrage normal du programme.</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
</context>
</TS>
