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
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Afficher toutes les catégories</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Masquer toutes les catégories</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Masques</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Panorama à 360°</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Activer jusqu'à celui-ci</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Seulement celui-ci</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>Placer en tête de liste</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>Placer en fin de liste</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>Tout supprimer</translation>
    </message>
</context>
</TS>
