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
<context>
    <name>CVideoDockWidget</name>
    <message>
        <source>Video Codec 0</source>
        <translation>MPEG-4 (mp4)</translation>
    </message>
    <message>
        <source>Video Codec 1</source>
        <translation>Uncompressed (avi)</translation>
    </message>
    <message>
        <source>Video Quality Best</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>Video Quality Better</source>
        <translation>Better</translation>
    </message>
    <message>
        <source>Video Quality Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Video Quality Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Video Quality Lowest</source>
        <translation>Lowest</translation>
    </message>
    <message>
        <source>Video Artefact Unchanged</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>Video Artefact Slight</source>
        <translation>Slight</translation>
    </message>
    <message>
        <source>Video Artefact Strong</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Video Artefact Intensive</source>
        <translation>Intensive</translation>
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
        <translation>Quality:</translation>
    </message>
    <message>
        <source>Video Artefact:</source>
        <translation>Artefacts:</translation>
    </message>
    <message>
        <source>Video Speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 px</source>
        <translation>Resolution: %1 x %2 px</translation>
    </message>
    <message>
        <source>Länge: %1  (%2 fps)</source>
        <translation>Length: %1  (%2 fps)</translation>
    </message>
    <message>
        <source>Länge: %1</source>
        <translation>Length: %1</translation>
    </message>
    <message>
        <source>tooltip Video Window Quellvideo Abspielen</source>
        <translation>Plays the source video</translation>
    </message>
    <message>
        <source>tooltip Video Window Zielvideo Abspielen</source>
        <translation>Plays the last saved video</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Audio</source>
        <translation>Copies the audio tracks into the saved video</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Metadata</source>
        <translation>Copies the metadata into the saved video</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipX</source>
        <translation>Mirrors the video horizontally</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipY</source>
        <translation>Flips the video vertically</translation>
    </message>
    <message>
        <source>tooltip Video Window Codec</source>
        <translation>Video format of the saved video</translation>
    </message>
    <message>
        <source>tooltip Video Window Quality</source>
        <translation>Encoding quality of the saved video</translation>
    </message>
    <message>
        <source>tooltip Video Window Artefact</source>
        <translation>Reduction of compression artefacts in every frame</translation>
    </message>
    <message>
        <source>tooltip Expand Timeline</source>
        <translation>Shows more frames on the timeline</translation>
    </message>
    <message>
        <source>tooltip Video Window Speichern</source>
        <translation>Saves the video through the current processing</translation>
    </message>
    <message>
        <source>Video Position Start</source>
        <translation>To the start</translation>
    </message>
    <message>
        <source>Video Position Left</source>
        <translation>One second back</translation>
    </message>
    <message>
        <source>Video Position Step Left</source>
        <translation>One frame back</translation>
    </message>
    <message>
        <source>Video Position Center</source>
        <translation>To the middle</translation>
    </message>
    <message>
        <source>Video Position Step Right</source>
        <translation>One frame on</translation>
    </message>
    <message>
        <source>Video Position Right</source>
        <translation>One second on</translation>
    </message>
    <message>
        <source>Video Position End</source>
        <translation>To the end</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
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
        <translation>cumulative</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Shows the brightness distribution of the picture.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Shows the distribution of the red channel.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Shows the distribution of the green channel.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Shows the distribution of the blue channel.</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Shows the distributions accumulated.</translation>
    </message>
</context>
<context>
    <name>HDRInfoDockWidget</name>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>LocalMTB Method</source>
        <translation>Kind of scene for the local deghosting</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Deghosting for panorama shots</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>HDR preset average</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>HDR preset Entropie sharp</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>HDR preset Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>HDR preset Entropie soft</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>HDR preset Entropie very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>HDR preset LumDist sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>HDR preset LumDist normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>HDR preset LumDist soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>HDR preset LumDist very soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>HDR preset Farbmix sharp</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>HDR preset Farbmix soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>HDR preset Farbmix very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>HDR preset LumEntr sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>HDR preset LumEntr soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>HDR preset LumEntr very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>HDR preset LumRGB sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>HDR preset LumRGB soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>HDR preset LumRGB very soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>HDR preset linLum sharp</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>HDR preset linLum soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>HDR preset linLum very soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>HDR preset logLum sharp</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>HDR preset logLum soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>HDR preset logLum very soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>HDR preset quadLum sharp</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>HDR preset quadLum soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>HDR preset quadLum very soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>HDR preset Sat sharp</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>HDR preset Sat soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>HDR preset Sat very soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>HDR preset absDist sharp</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>HDR preset absDist normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>HDR preset absDist soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>HDR preset absDist very soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>HDR preset Detail sharp</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>HDR preset Detail soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>HDR preset Detail very soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>HDR preset rgbDetail sharp</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>HDR preset rgbDetail soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>HDR preset rgbDetail very soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>HDR preset RGBabsDist sharp</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>HDR preset RGBabsDist normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>HDR preset RGBabsDist soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>HDR preset RGBabsDist very soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>HDR preset MaxEntropie sharp</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>HDR preset MaxEntropie normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>HDR preset MaxEntropie soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>HDR preset MaxEntropie very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>HDR preset FocusStackMSE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>HDR preset FocusStackMSE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>HDR preset FocusStackMSE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>HDR preset FocusStackMCE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>HDR preset FocusStackMCE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>HDR preset FocusStackMCE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>HDR preset FocusStackPMSE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>HDR preset FocusStackPMSE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>HDR preset FocusStackPMSE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>HDR preset FocusStackPMCE sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>HDR preset FocusStackPMCE soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>HDR preset FocusStackPMCE very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>HDR preset FocusStackRGB sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>HDR preset FocusStackRGB soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>HDR preset FocusStackRGB very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>HDR preset FocusStackVar sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>HDR preset FocusStackVar soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>HDR preset FocusStackVar very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>HDR preset FocusStackLin sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>HDR preset FocusStackLin soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>HDR preset FocusStackLin very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>HDR preset FocusStackLum sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>HDR preset FocusStackLum soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>HDR preset FocusStackLum very soft</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>HDR preset DetailRemoveMedian sharp</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>HDR preset DetailRemoveMedian normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>HDR preset DetailRemoveMedian soft</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>HDR preset DetailRevealLUM sharp</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>HDR preset DetailRevealLUM normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>HDR preset DetailRevealLUM soft</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>32-bit HDR merge</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>64-bit ultra HDR merge</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>How the exposures are merged</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Scene of the integral fusion</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Discrete or integral fusion</translation>
    </message>
    <message>
        <source>Fusion Sums Groupbox</source>
        <translation>Fusion sums</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Groupbox</source>
        <translation>Weighting of the focus fusion</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Squared</source>
        <translation>Weight focus squared</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Cubed</source>
        <translation>Weight focus cubed</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Infinity</source>
        <translation>Take only the sharpest pixel</translation>
    </message>
    <message>
        <source>tooltip Fusion Razor Sharp</source>
        <translation>Razor-sharp fusion</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Choose operator and sliders in one step</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Smoothing of the weights</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Automatic ghost removal</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Use local MTB</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Detect ghosts locally</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Kind of scene</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Ghost removal for panoramas</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Strength of the ghost removal</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Sharpness of the ghost removal</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Invert the depth map</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Save the depth map as a picture</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Smoothing of the depth map</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Erosion of the depth map</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Compression of the HDR dynamic range</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Automatic dynamic range for high contrast</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Automatic optimal dynamic range</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Automatic compressed dynamic range</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Curve of the HDR dynamic range</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Dynamic range of the series</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Finish and return to Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finish and return to Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finish and return to Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Cancel without returning a result</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget tavrel</source>
        <translation>Choose how the exposure series is merged into the HDR image.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Depth map erosion</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Depth map smoothing</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Discrete fusion (standard)</translation>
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
        <translation>Deghosting</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR method</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDR presets</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR dynamics</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integral fusion (ultra HDR)</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metric: daylight</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metric: landscape</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metric: blue hour</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metric: architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metric: interior</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metric: night shot</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metric: inside &amp; outside</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Invert depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>very soft</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropy</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo adjustment</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Night-day</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>little</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Radius of the weighting</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Reduce halos</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Reduce noise in the weights</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>From night to day shot</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Smooth the weights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Mean of all exposures</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Weighting by information content</translation>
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
        <translation>reset</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDRExposureDockWidget tavrel</source>
        <translation>&lt;h3&gt;Exposure series&lt;/h3&gt;&lt;p&gt;Shows the first image of the open exposure series with its colour and weight map. Switch the image on or off for the HDR merge, set its global weight and exposure value, or remove it from the series.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Weight presets</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Chooses how the images' global weights are set.</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Equal weights</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>By luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>By congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>By luminance and congruence</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Switches the image on or off for the HDR merge.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Exposure series with %n image</numerusform>
            <numerusform>Exposure series with %n images</numerusform>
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
        <translation>Synthetic</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Click to show the image in the preview; a second click shows the HDR result again.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Click to show the weight map in the preview; a second click shows the HDR result again.</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Makes a synthetic image from this image.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Global weight</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>How much the image counts in the HDR merge.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Exposure value</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Exposure value of the synthetic image.</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Cannot delete</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>This image cannot be deleted because it is the only active image at the moment.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Finalisieren</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Finish the result with a LUT</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Edit the filter stack and its parameters</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Finish and return to Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finish and return to Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finish and return to Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Cancel without returning a result</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Web animations</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Before/after animation as a web page</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Title above the animation</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Author above the animation</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>JPEG quality</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>JPEG quality of the frames</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Save web animation</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Choose a folder and write the animation</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Scratches/sensor dirt</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Remove scratches and sensor spots</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Open correction window</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Open the correction window on the result</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Corrections on/off</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>RAW development works on the source pictures.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>The selective brush works on painted areas.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>Sensor correction removes spots and scratches.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget tavrel VERSION_PRO</source>
        <translation>Finish the result: grade it with a LUT and compare before and after.</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Light effect</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>How often tone mapping acts: more passes give a darker, more dramatic mood of light.</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Daylight: tone mapping acts once.</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dusk</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Dusk: tone mapping acts one more time.</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Night: tone mapping acts two more times.</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detail protection</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Protects edges and fine details from tone mapping.</translation>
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
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Before and after at full size where the pointer is. A click switches the view, the key %1 holds the position.</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Shows before and after in the large compare window.</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Compare view</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Film type</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Shows the picture with every film type side by side</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Back to no film type</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>The film look applied to the result</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Film look before the post-processing</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Film look after the post-processing</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>How strongly the film look is applied</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Strength of the film grain</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Greyscale conversion</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Back to the neutral greyscale conversion</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>No colour filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Red filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orange filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Yellow filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Green filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyan filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blue filter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violet filter</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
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
        <translation>Hue of the colour filter</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Strength of the colour filter</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Colour toning</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tints the picture with a colour</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>No colour toning</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Colour toning 1</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Colour toning 2</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Colour toning 3</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Colour toning 4</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Colour toning 5</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Colour toning 6</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Colour toning 7</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Colour toning 8</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Hue of the toning</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturation of the toning</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Opacity of the toning</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Structure assistant</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Detects regions of the picture and strengthens their structure separately</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>No structure detection</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Old town</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Beach</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Flowers</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Forest</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Desert</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Snowy mountains</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Sort by sharpness</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Sort by brightness</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Sort by colour strength</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Show the detected regions</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>All strengths to 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>All strengths to 100 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Structure strength of this region class</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Smoothing of the region borders</translation>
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
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organic</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blue sky</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>clouds/fog</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>other</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>sky</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>wood/stone</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>concrete/clouds</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sand</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>water/sky</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>clouds/spray</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>blossoms</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>green leaves</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>autumn leaves</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>sky/clouds</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sand/stone</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>snow/clouds</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>high sharpness</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>medium sharpness</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>low sharpness</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>highlights</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>midtones</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>shadows</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>strong colour</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normal colour</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>weak colour</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimisation assistant</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimises noise, tone values, clarity, dynamics and sharpness</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Compare all optimiser types side by side</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Optimiser type</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Delete all trends</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Switch all on</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Switch every optimisation on</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Switch all off</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Switch every optimisation off</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Opacity of the optimisation</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>optimal denoising</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Optimal denoising</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>weaker</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stronger</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Denoising against its optimum</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>optimal tone value</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Optimal tone value</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Tone value against its optimum</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>optimal clarity</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Optimal clarity</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Clarity against its optimum</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>optimal dynamics</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Optimal colour dynamics</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Colour dynamics against its optimum</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>optimal sharpness</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Optimal sharpness</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Sharpness against its optimum</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimiser type: natural</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimiser type: brilliant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimiser type: fine</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimiser type: soft</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimiser type: intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimiser type: muted colours</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimiser type: high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimiser type: low key</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Delete all trends?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Do you want to delete all trends?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Switch optimisations on?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>For a good comparison of the optimisation assistant's types, the tone value and clarity optimisations should be active. Do you want to switch them on?</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatics</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Default folders</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Ergebnisvideos</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Display language</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Takes effect after a restart.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU acceleration</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Use OpenCL</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Progress display</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Progress bar:</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Undo storage</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Save undo levels in projects</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>maximum undo levels</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>any</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>minimum free disk space</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Safety questions</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Always ask safety questions</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Always show information dialogs</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Show tooltips</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Never</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>after 1/2 second</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>after 1 second</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>These settings affect calculation time and memory use.</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>The new language takes effect after the program is restarted.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Switching off the safety questions is dangerous.</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Start folder for project files; empty: the folder used last.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Start folder for exposure series.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Start folder for single images.</translation>
    </message>
    <message>
        <source>PATH_RESULTVIDEOS</source>
        <translation>Start folder for result images and videos.</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Start folder for presets.</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma used when floating-point images are saved.</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Shows HDR images with the HDR gamma.</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Run calculations on the graphics card.</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Shows or hides the tooltips of the program.</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>When the progress window appears.</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Compression level of project files.</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Compresses project data on every processor core.</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Saves the undo levels with the project.</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Maximum number of undo levels.</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Below this free disk space no more undo levels are created.</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Preview at full resolution.</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Fast, small preview.</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Preview size in megapixels.</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>File format of exported files.</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Saves exported files in the source image's folder.</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Start of export file names.</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>End of export file names.</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>When the file exists a number is appended.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>This program cannot be renamed.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Rename the program.</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Path of the external image editor.</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choose program</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Calculation quality.</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Shape of the superquadric.</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Shape of the quality curve.</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Sample rate of the calculation.</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Smoothing mode.</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Exposure curve.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Shape of the exposure curve.</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Tone-mapping iterations.</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Weights of the luminance conversion.</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Weight of red.</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Weight of green.</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Weight of blue.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Colour picture.</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Grey picture from the weights.</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>JPEG quality.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Optimised Huffman tables.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Progressive JPEG.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>TIFF compression.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>PNG compression.</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Interlaced PNG.</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Which image appears first after loading.</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Asks before far-reaching steps.</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Shows information dialogs.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Undo point before RAW development.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Undo point before the HDR painter.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Undo point before sensor defect correction.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Undo point before selective painting.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Undo point before the colour module.</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Shows the image preparation on import.</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Reset the settings to their defaults</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Apply the settings and close</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Discard the changes and close</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Apply the settings</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm MAC tavrel</source>
        <translation>&lt;h3&gt;Program&lt;/h3&gt;&lt;p&gt;Default folders, language and graphics card.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;Tooltips and the progress display.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;Undo levels and the disk space kept free for them.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung tavrel</source>
        <translation>&lt;h3&gt;Calculation&lt;/h3&gt;&lt;p&gt;Quality and luminance weights.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;h3&gt;File formats&lt;/h3&gt;&lt;p&gt;JPEG, TIFF and PNG.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;h3&gt;Automatics&lt;/h3&gt;&lt;p&gt;Safety questions and notices.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Caution: sampling density level 5</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Caution: sampling density level 6</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Invalid program path found: this program cannot be its own external program.</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Rename export entry</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>file name</translation>
    </message>
</context>
</TS>
