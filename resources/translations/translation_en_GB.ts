<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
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
        <translation>Initialising system</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client version</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>A serious memory error has occurred</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>A serious error has occurred</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>A project file was saved - this project will be loaded automatically at the next regular start of the program.</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Show all categories</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Hide all categories</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Masks</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Sharpening</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>360° panorama</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Switch on</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Switch off</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Switch all on</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Switch on up to this one</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Only this one</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Switch all off</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>Move to the top</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>Move to the bottom</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>Remove all</translation>
    </message>
</context>
</TS>
