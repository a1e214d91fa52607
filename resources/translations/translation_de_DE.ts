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
<context>
    <name>CVideoDockWidget</name>
    <message>
        <source>Video Codec 0</source>
        <translation>MPEG-4 (mp4)</translation>
    </message>
    <message>
        <source>Video Codec 1</source>
        <translation>Unkomprimiert (avi)</translation>
    </message>
    <message>
        <source>Video Quality Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Video Quality Better</source>
        <translation>Besser</translation>
    </message>
    <message>
        <source>Video Quality Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Video Quality Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Video Quality Lowest</source>
        <translation>Niedrigste</translation>
    </message>
    <message>
        <source>Video Artefact Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>Video Artefact Slight</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Video Artefact Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Video Artefact Intensive</source>
        <translation>Intensiv</translation>
    </message>
    <message>
        <source>Video Artefact Maximal</source>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Video Artefact:</source>
        <translation>Artefakte:</translation>
    </message>
    <message>
        <source>Video Speichern</source>
        <translation>Video speichern</translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 px</source>
        <translation>Auflösung: %1 x %2 px</translation>
    </message>
    <message>
        <source>Länge: %1  (%2 fps)</source>
        <translation>Länge: %1  (%2 fps)</translation>
    </message>
    <message>
        <source>Länge: %1</source>
        <translation>Länge: %1</translation>
    </message>
    <message>
        <source>tooltip Video Window Quellvideo Abspielen</source>
        <translation>Spielt das Quellvideo ab</translation>
    </message>
    <message>
        <source>tooltip Video Window Zielvideo Abspielen</source>
        <translation>Spielt das zuletzt gespeicherte Video ab</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Audio</source>
        <translation>Übernimmt die Tonspuren in das gespeicherte Video</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Metadata</source>
        <translation>Übernimmt die Metadaten in das gespeicherte Video</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipX</source>
        <translation>Spiegelt das Video horizontal</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipY</source>
        <translation>Spiegelt das Video vertikal</translation>
    </message>
    <message>
        <source>tooltip Video Window Codec</source>
        <translation>Videoformat des gespeicherten Videos</translation>
    </message>
    <message>
        <source>tooltip Video Window Quality</source>
        <translation>Kodierqualität des gespeicherten Videos</translation>
    </message>
    <message>
        <source>tooltip Video Window Artefact</source>
        <translation>Verringerung von Kompressionsartefakten in jedem Bild</translation>
    </message>
    <message>
        <source>tooltip Expand Timeline</source>
        <translation>Zeigt mehr Bilder in der Zeitleiste</translation>
    </message>
    <message>
        <source>tooltip Video Window Speichern</source>
        <translation>Speichert das Video mit der aktuellen Bearbeitung</translation>
    </message>
    <message>
        <source>Video Position Start</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>Video Position Left</source>
        <translation>Eine Sekunde zurück</translation>
    </message>
    <message>
        <source>Video Position Step Left</source>
        <translation>Ein Bild zurück</translation>
    </message>
    <message>
        <source>Video Position Center</source>
        <translation>Zur Mitte</translation>
    </message>
    <message>
        <source>Video Position Step Right</source>
        <translation>Ein Bild vor</translation>
    </message>
    <message>
        <source>Video Position Right</source>
        <translation>Eine Sekunde vor</translation>
    </message>
    <message>
        <source>Video Position End</source>
        <translation>Zum Ende</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>kumulativ</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Zeigt die Helligkeitsverteilung des Bildes.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Zeigt die Verteilung des Rotanteils.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Zeigt die Verteilung des Grünanteils.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Zeigt die Verteilung des Blauanteils.</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Zeigt die Verteilungen aufsummiert.</translation>
    </message>
</context>
<context>
    <name>HDRInfoDockWidget</name>
    <message>
        <source>Informationen</source>
        <translation>Informationen</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>LocalMTB Method</source>
        <translation>Art der Szene für die lokale Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landschaft/Himmel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Straßen/Gebäude</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Menschen/Tiere</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sportwagen/Feuer</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Geisterbildkorrektur für Panoramaaufnahmen</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>HDR-Preset Durchschnitt</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>HDR-Preset Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>HDR-Preset Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>HDR-Preset Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>HDR-Preset Entropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>HDR-Preset LumDist scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>HDR-Preset LumDist normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>HDR-Preset LumDist weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>HDR-Preset LumDist sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>HDR-Preset Farbmix scharf</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>HDR-Preset Farbmix weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>HDR-Preset Farbmix sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>HDR-Preset LumEntr scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>HDR-Preset LumEntr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>HDR-Preset LumEntr sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>HDR-Preset LumRGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>HDR-Preset LumRGB weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>HDR-Preset LumRGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>HDR-Preset linLum scharf</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>HDR-Preset linLum weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>HDR-Preset linLum sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>HDR-Preset logLum scharf</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>HDR-Preset logLum weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>HDR-Preset logLum sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>HDR-Preset quadLum scharf</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>HDR-Preset quadLum weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>HDR-Preset quadLum sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>HDR-Preset Sat scharf</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>HDR-Preset Sat weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>HDR-Preset Sat sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>HDR-Preset absDist scharf</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>HDR-Preset absDist normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>HDR-Preset absDist weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>HDR-Preset absDist sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>HDR-Preset Detail scharf</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>HDR-Preset Detail weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>HDR-Preset Detail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>HDR-Preset rgbDetail scharf</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>HDR-Preset rgbDetail weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>HDR-Preset rgbDetail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>HDR-Preset RGBabsDist scharf</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>HDR-Preset RGBabsDist normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>HDR-Preset RGBabsDist weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>HDR-Preset RGBabsDist sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>HDR-Preset MaxEntropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>HDR-Preset MaxEntropie normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>HDR-Preset MaxEntropie weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>HDR-Preset MaxEntropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>HDR-Preset FocusStackMSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>HDR-Preset FocusStackMSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>HDR-Preset FocusStackMSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>HDR-Preset FocusStackMCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>HDR-Preset FocusStackMCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>HDR-Preset FocusStackMCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>HDR-Preset FocusStackPMSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>HDR-Preset FocusStackPMSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>HDR-Preset FocusStackPMSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>HDR-Preset FocusStackPMCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>HDR-Preset FocusStackPMCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>HDR-Preset FocusStackPMCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>HDR-Preset FocusStackRGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>HDR-Preset FocusStackRGB weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>HDR-Preset FocusStackRGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>HDR-Preset FocusStackVar scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>HDR-Preset FocusStackVar weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>HDR-Preset FocusStackVar sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>HDR-Preset FocusStackLin scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>HDR-Preset FocusStackLin weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>HDR-Preset FocusStackLin sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>HDR-Preset FocusStackLum scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>HDR-Preset FocusStackLum weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>HDR-Preset FocusStackLum sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>HDR-Preset DetailRemoveMedian scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>HDR-Preset DetailRemoveMedian normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>HDR-Preset DetailRemoveMedian weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>HDR-Preset DetailRevealLUM scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>HDR-Preset DetailRevealLUM normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>HDR-Preset DetailRevealLUM weich</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>32-Bit-HDR-Zusammenführung</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>64-Bit-Ultra-HDR-Zusammenführung</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Methode der HDR-Zusammenführung</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Szenario der integralen Fusion</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Diskrete oder integrale Fusion</translation>
    </message>
    <message>
        <source>Fusion Sums Groupbox</source>
        <translation>Fusionssummen</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Groupbox</source>
        <translation>Gewichtung der Fokusfusion</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Squared</source>
        <translation>Fokus quadratisch gewichten</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Cubed</source>
        <translation>Fokus kubisch gewichten</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Infinity</source>
        <translation>Nur den schärfsten Bildpunkt nehmen</translation>
    </message>
    <message>
        <source>tooltip Fusion Razor Sharp</source>
        <translation>Messerscharfe Fusion</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Operator und Regler in einem Schritt wählen</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Glättung der Gewichte</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Automatische Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokale MTB verwenden</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Geisterbilder lokal erkennen</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Art der Szene</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Geisterbildkorrektur für Panoramen</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Stärke der Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Schärfe der Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Tiefenkarte umkehren</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Tiefenkarte als Bild speichern</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Glättung der Tiefenkarte</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Erosion der Tiefenkarte</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Kompression der HDR-Dynamik</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Dynamik automatisch für hohen Kontrast</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Dynamik automatisch optimal</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Dynamik automatisch komprimiert</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Verlauf der HDR-Dynamik</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Dynamikumfang der Belichtungsreihe</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Abschließen und an Lightroom zurückgeben</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Abschließen und an Photoshop zurückgeben</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Abschließen und an Photoshop Elements zurückgeben</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Abbrechen ohne Rückgabe</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget tavrel</source>
        <translation>Wählen Sie, wie die Belichtungsreihe zum HDR-Bild zusammengeführt wird.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Depthmap Erode</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Depthmap Glättung</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Diskrete Fusion (standard)</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR Methode</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDR Presets</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR-Dynamik</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Hochkontrast</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integrale Fusion (Ultra HDR)</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landschaft/Himmel</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Menschen/Tiere</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sportwagen/Feuer</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Straßen/Gebäude</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metrik: Tageslicht</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metrik: Landschaft</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metrik: blaue Stunde</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metrik: Architektur</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metrik: Innenraum</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metrik: Nachtaufnahme</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metrik: Innen &amp; Außen</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Tiefenkarte</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Tiefenkarte invertieren</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>individuell</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>sehr weich</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo-Anpassung</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Entrauschung</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nacht-Tag</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Radius der Gewichtung</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Halos verringern</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Rauschen der Gewichte verringern</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Von Nacht- zu Tagaufnahme</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Gewichte glätten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Mittelwert aller Belichtungen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Gewichtung nach Informationsgehalt</translation>
    </message>
    <message>
        <source>stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf</source>
        <translation>stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf</translation>
    </message>
    <message>
        <source>stop:0 #bfbfbf, stop:1 #3f3f3f</source>
        <translation>stop:0 #bfbfbf, stop:1 #3f3f3f</translation>
    </message>
    <message>
        <source>stop:0 #07070f, stop:1 #efefcf</source>
        <translation>stop:0 #07070f, stop:1 #efefcf</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDRExposureDockWidget tavrel</source>
        <translation>&lt;h3&gt;Belichtungsreihe&lt;/h3&gt;&lt;p&gt;Zeigt das erste Bild der geöffneten Belichtungsreihe mit Farb- und Gewichtungsbild. Schalten Sie das Bild für die HDR-Berechnung an oder aus, stellen Sie sein globales Gewicht und seinen Belichtungswert ein oder entfernen Sie es aus der Reihe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Gewichtungsvorgaben</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Legt fest, wie die globalen Gewichte der Bilder bestimmt werden.</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Gleiche Gewichte</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Nach Helligkeit</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Nach Übereinstimmung</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Nach Helligkeit und Übereinstimmung</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Schaltet das Bild für die HDR-Berechnung an oder aus.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Belichtungsreihe mit %n Bild</numerusform>
            <numerusform>Belichtungsreihe mit %n Bildern</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetisch</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Klicken zeigt das Bild in der Vorschau; ein zweiter Klick zeigt wieder das HDR-Ergebnis.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Klicken zeigt das Gewichtungsbild in der Vorschau; ein zweiter Klick zeigt wieder das HDR-Ergebnis.</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Erzeugt aus diesem Bild ein synthetisches Bild.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Globales Gewicht</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Wie stark das Bild in die HDR-Berechnung eingeht.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Belichtungswert</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Belichtungswert des synthetischen Bildes.</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Löschen nicht möglich</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Finalisieren</source>
        <translation>Finalisieren</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Ergebnis mit einer LUT fertigstellen</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Filterstapel und Parameter bearbeiten</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Abschließen und an Lightroom zurückgeben</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Abschließen und an Photoshop zurückgeben</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Abschließen und an Photoshop Elements zurückgeben</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Abbrechen ohne Rückgabe</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Web-Animationen</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Vorher/Nachher-Animation als Webseite</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Titel über der Animation</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Autor über der Animation</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Jpg-Qualität</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>JPEG-Qualität der Einzelbilder</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Web-Animation speichern</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Ordner wählen und die Animation schreiben</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Kratzer/Sensorverunreinigungen</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Kratzer und Sensorflecken entfernen</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Korrekturfenster Öffnen</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Korrekturfenster auf dem Ergebnis öffnen</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Korrekturen an/aus</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>Die RAW-Entwicklung bearbeitet die Ausgangsbilder.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>Der selektive Pinsel wirkt auf gemalte Bereiche.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>Die Sensorfehlerkorrektur entfernt Flecken und Kratzer.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget tavrel VERSION_PRO</source>
        <translation>Das Ergebnis fertigstellen: mit einer LUT gestalten und vor/nach vergleichen.</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Lichtwirkung</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Wie oft das Tonemapping wirkt: mehr Durchgänge geben eine dunklere, dramatischere Lichtstimmung.</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Tageslicht: das Tonemapping wirkt einmal.</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dämmerung</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Dämmerung: das Tonemapping wirkt ein weiteres Mal.</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Nacht: das Tonemapping wirkt zwei weitere Male.</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detailschutz</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Schützt Kanten und feine Details vor dem Tonemapping.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Vorher und nachher in Originalgröße an der Stelle des Mauszeigers. Ein Klick wechselt die Ansicht, die Taste %1 hält die Stelle fest.</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Zeigt vorher und nachher im großen Vergleichsfenster.</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Vergleichsansicht</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Filmtyp</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Tooltip FilmType Browser Button</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Tooltip Filmtyp ResetButton</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Tooltip Filmtyp</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Tooltip Filmtyp PreButton</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Tooltip Filmtyp PostButton</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>tooltip Filmtype Intensity Slider</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>tooltip Filmtype Graining Slider</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Grauwandlung</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Tooltip Farbfilter Reset</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Tooltip Farbfilter weiss</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Tooltip Farbfilter rot</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Tooltip Farbfilter orange</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Tooltip Farbfilter gelb</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Tooltip Farbfilter grun</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Tooltip Farbfilter cyan</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Tooltip Farbfilter blau</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Tooltip Farbfilter violett</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>-180°</source>
        <translation>-180°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>tooltip Greyscale Farbton Slider</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>tooltip Greyscale Intensity Slider</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Farbtonungen</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>tooltip Farbtonungen Groupbox</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Tooltip ColorTones Reset</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Tooltip Colortones 1</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Tooltip Colortones 2</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Tooltip Colortones 3</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Tooltip Colortones 4</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Tooltip Colortones 5</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Tooltip Colortones 6</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Tooltip Colortones 7</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Tooltip Colortones 8</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>tooltip ColorTones Angle Slider</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>tooltip ColorTones Saturation Slider</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>tooltip ColorTones Deckkraft Slider</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Struktur-Assistent</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>tooltip Struktur-Assistent</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>tooltip Struktur Typ keiner</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>tooltip Struktur Typ Landschaft</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>tooltip Struktur Typ Altstadt</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>tooltip Struktur Typ Strand</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>tooltip Struktur Typ Blumen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>tooltip Struktur Typ Wald</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>tooltip Struktur Typ Wüste</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>tooltip Struktur Typ Schneeberge</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>tooltip Struktur Typ Schärfe</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>tooltip Struktur Typ Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>tooltip Struktur Typ Farbe</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>tooltip Struktur anzeigen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>tooltip Struktur Typ Zero</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>tooltip Struktur Typ Full</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>tooltip Struktur Slider</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>tooltip Struktur Glättung Slider</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organisch</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blauer Himmel</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>Wolken/Nebel</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>andere</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Himmel</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>Holz/Steine</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>Beton/Wolken</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>Wasser/Himmel</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>Wolken/Gischt</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>Blüten</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>grünes Laub</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>Herbstlaub</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>Himmel/Wolken</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>Sand/Steine</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>Schnee/Wolken</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>hohe Schärfe</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>mittlere Schärfe</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>geringe Schärfe</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>kräftige Farbe</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normale Farbe</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>gringe Farbe</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimierungs-Assistent</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>tooltip Optimierungs-Assistent</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Tooltip OptimizerVarianten Browser Button</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Tooltip OptimizeType Combobox</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Tooltip Optimizer Reset</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>tooltip Optimize Alle aktivieren</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Alle abschalten</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>tooltip Optimize Alles abschalten</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>tooltip OptimizerOpacity Slider</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>optimale Entrauschung</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>tooltip Entrauschen Optimal</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>schwächer</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stärker</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>tooltip Entrauschen Slider</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>optimaler Tonwert</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>tooltip Gamma Optimal</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>tooltip Gamma Slider</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>optimale Klarheit</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>tooltip Klarheit Optimal</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>tooltip Klarheit Slider</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>optimale Dynamik</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>tooltip Farbdynamik Optimal</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>tooltip Farbdynamik Slider</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>optimale Schärfe</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>tooltip Schärfen Optimal</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>tooltip Schärfen Slider</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimierungstyp: natürlich</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimierungstyp: brillant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimierungstyp: fein</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimierungstyp: weich</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimierungstyp: intensiv</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimierungstyp: gedeckte Farben</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimierungstyp: High Key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimierungstyp: Low Key</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Alle Trends löschen?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Sollen alle Trends gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Optimierungen einschalten?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatiken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Standardpfade</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Ergebnisvideos</source>
        <translation>Ergebnisvideos</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Erfordert einen Neustart des Programms.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU Beschleunigung</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>OpenCL verwenden</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Fortschrittsanzeige</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Fortschrittsbalken:</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Undo-Speicherung</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Undo Stufen in Projekten speichern</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>maximale Undo-Stufen</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>minimal freier Speicherplatz</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Sicherheitsabfragen</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Sicherheitsabfragen immer anzeigen</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Informationsdialoge immer anzeigen</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Pfad auswählen</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Tooltips aktivieren</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Vorschaugröße</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>nach 1/2 Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>nach 1 Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Diese Einstellungen beeinflussen Rechenzeit und Speicherbedarf.</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>Die neue Sprache gilt nach einem Neustart des Programms.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Das Abschalten der Sicherheitsabfragen ist gefährlich.</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Startordner der Projektdateien; leer: der zuletzt benutzte Ordner.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Startordner der Belichtungsreihen.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Startordner der Einzelbilder.</translation>
    </message>
    <message>
        <source>PATH_RESULTVIDEOS</source>
        <translation>Startordner der Ergebnisbilder und -videos.</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Startordner der Voreinstellungen.</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma, mit dem Fließkomma-Bilder gespeichert werden.</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Zeigt HDR-Bilder mit dem HDR-Gamma an.</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Berechnungen auf der Grafikkarte ausführen.</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Schaltet alle Tooltips des Programms ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Wann das Fortschrittsfenster erscheint.</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Kompressionsstufe der Projektdateien.</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Komprimiert Projektdaten auf allen Prozessorkernen.</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Speichert die Undo-Stufen mit dem Projekt.</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Höchstzahl der Undo-Stufen.</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Unter diesem freien Speicherplatz werden keine Undo-Stufen mehr angelegt.</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Vorschau in voller Auflösung.</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Schnelle, kleine Vorschau.</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Größe der Vorschau in Megapixeln.</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Dateiformat der Exportdateien.</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Speichert Exportdateien im Ordner des Ausgangsbildes.</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Anfang der Exportdateinamen.</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Ende der Exportdateinamen.</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Besteht die Datei schon, wird eine Nummer angehängt.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>Dieses Programm kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Programm umbenennen.</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Pfad des externen Bildbearbeiters.</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Berechnungsqualität.</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Form der Superquadrik.</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Verlauf der Qualitätskurve.</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Abtastrate der Berechnung.</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Glättungsmodus.</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Belichtungskurve.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Verlauf der Belichtungskurve.</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Iterationen des Tonemappings.</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Gewichte der Luminanzumrechnung.</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Gewicht von Rot.</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Gewicht von Grün.</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Gewicht von Blau.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Farbbild.</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Graubild aus den Gewichten.</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>JPEG-Qualität.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Optimierte Huffman-Tabellen.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Progressives JPEG.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>TIFF-Kompression.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>PNG-Kompression.</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>PNG mit Zeilensprung.</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Welches Bild nach dem Laden zuerst erscheint.</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Fragt vor folgenreichen Schritten nach.</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Zeigt Hinweisdialoge an.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Undo-Punkt vor der RAW-Entwicklung.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Undo-Punkt vor dem HDR-Painter.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Undo-Punkt vor der Sensorfehlerkorrektur.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Undo-Punkt vor dem selektiven Zeichnen.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Undo-Punkt vor dem Farbmodul.</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Zeigt die Bildvorbereitung beim Import.</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Einstellungen auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Einstellungen übernehmen und schließen</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Änderungen verwerfen und schließen</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Einstellungen übernehmen</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm MAC tavrel</source>
        <translation>&lt;h3&gt;Programm&lt;/h3&gt;&lt;p&gt;Standardordner, Sprache und Grafikkarte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;Tooltips und Fortschrittsanzeige.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;Undo-Stufen und der dafür freizuhaltende Speicherplatz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung tavrel</source>
        <translation>&lt;h3&gt;Berechnung&lt;/h3&gt;&lt;p&gt;Qualität und Luminanzgewichte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;h3&gt;Dateiformate&lt;/h3&gt;&lt;p&gt;JPEG, TIFF und PNG.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;h3&gt;Automatiken&lt;/h3&gt;&lt;p&gt;Sicherheitsabfragen und Hinweise.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Achtung: Abtastdichte Stufe 5</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Achtung: Abtastdichte Stufe 6</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Unzulässiger Export exe Pfad gefunden</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Exportfeld umbenennen</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Vergeben Sie einen Namen:</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Dateiname</translation>
    </message>
</context>
</TS>
