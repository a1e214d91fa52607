<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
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
        <translation>Initialisiere System</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client Version</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Speicherfehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>hinzufügen</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Alle Kategorien anzeigen</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Alle Kategorien ausblenden</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Masken</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Kantenfilter</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometriefilter</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Belichtungsfilter</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Glättungsfilter</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Künstlerische Filter</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>360-Grad-Panorama</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>aktivieren</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>deaktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Alle einschalten</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Bis hierher einschalten</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Nur diesen einschalten</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Alle ausschalten</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>kopieren</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>zum Listenanfang</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>zum Listenende</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>entfernen</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>alle entfernen</translation>
    </message>
</context>
</TS>
