<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-1 .. 0 EV .. +1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-2 .. 0 EV .. +2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-4 .. 0 EV .. +4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-6 .. 0 EV .. +6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMovieHandling</name>
    <message>
        <source>Videobearbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished">Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished">No</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Videobearbeitung wirklich abgebrochen werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Video)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Converting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Audio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Finalisation)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation type="unfinished"></translation>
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
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation type="unfinished"></translation>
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
        <translation>Chooses how the images&apos; global weights are set.</translation>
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
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>größer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation type="unfinished">Information</translation>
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
    <name>HDRMainWindow</name>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation type="unfinished">Exposure series</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Willkommen bei Tavrel. &lt;img src=&quot;startup.png&quot;&gt; CODE_HOMEPAGEURL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation type="unfinished">Information</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videoeinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tavrel-Kestrova Projektdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished">Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished">No</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video einladen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Kestrova&apos;-Produktfamilie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zudirad Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StyleSheet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fontsize %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte nur eine Video-Datei einladen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte laden Sie nur Videodateien ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tavrel kestrova Einzelbild laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Projekt %1 existiert bereits. Soll es ersetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videodatei öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mein Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomepageURL NEUTRAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation type="unfinished">Save depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation type="unfinished"></translation>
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
    <message>
        <source>-</source>
        <translation type="unfinished">-</translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished">+</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished">Smoothing</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished">Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished">No</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation type="unfinished"></translation>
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
        <translation>Saves exported files in the source image&apos;s folder.</translation>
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
    <message>
        <source>Externe Programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished">-</translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished">+</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished">high</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation type="unfinished">Compression</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English US</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schnell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation type="unfinished"></translation>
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
        <translation>For a good comparison of the optimisation assistant&apos;s types, the tone value and clarity optimisations should be active. Do you want to switch them on?</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Reset Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT from Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT from Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Active Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Creaste new Lut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Prev Image Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Image Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Next Image Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Size17 Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Size25 Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Size32 Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Size64 Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Type1 Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Type2 Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Browser Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip LUT Styles Combobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT AddDatabase Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT DelDatabase Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Save Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Layermethod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Layer Browser Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip LUT Layermethod Combobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Intensity Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Brightness Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Contrast Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Saturation Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT balance white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT balance white Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT balance black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT balance black Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT balance red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT balance red Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT balance green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT balance green Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT balance blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT balance blue Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT protect lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT protect lights Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT protect shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT protect shadows Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT protect saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT protect saturation Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT protect skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT protect skin Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT protect sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT protect sky Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Reset Parameter Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT parameter Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT parameter button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Reset Balance Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT balance Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT balance button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Reset Protect Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT protect Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT protect button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein LUT vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es sind keine LUT Stile gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Browser trotz Verlust der aktuellen Einstellungen starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT message not loadable text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT message lut file loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT message size found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT message allowed from 2 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT not loadable headline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My LUT Savename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT einstellbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Add Database Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Enter Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>LUT Preset löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT neu erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie einen neuen leeren LUT Fotostil erstellen und Ihre aktuellen Einstellungen verwerfen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Name create new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT-Datei einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My LUT style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Tag</source>
        <translation type="unfinished">Day</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated time left: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird ermittelt</source>
        <translation type="unfinished"></translation>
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
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished">Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished">No</translation>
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
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IShellServices</name>
    <message>
        <source>Informationen</source>
        <translation type="unfinished">Information</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Maske entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Maskenstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Maskenglättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenHelligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenInvers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskeShow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenstärkeNonDetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation type="unfinished">Luminance</translation>
    </message>
    <message>
        <source>tooltip MA MaskenLuminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation type="unfinished">Saturation</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished">sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished">soft</translation>
    </message>
    <message>
        <source>tooltip MA MaskenToleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation type="unfinished">Hue</translation>
    </message>
    <message>
        <source>tooltip MA Farbtonauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation type="unfinished">highlights</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHighlights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation type="unfinished">midtones</translation>
    </message>
    <message>
        <source>tooltip MA MaskenMidtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation type="unfinished">shadows</translation>
    </message>
    <message>
        <source>tooltip MA MaskenShadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenRotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenGrünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenBlauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenSchwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenWeiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauttöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wenige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA SkinColor Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished">Sharpness</translation>
    </message>
    <message>
        <source>tooltip Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished">strong</translation>
    </message>
    <message>
        <source>tooltip Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished">Radius</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation type="unfinished">Radius of the weighting</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished">Intensity</translation>
    </message>
    <message>
        <source>tooltip Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Maske glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Luminanz addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Maske invertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Maske anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished">high</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Erode Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Erode Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Dilate Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Dilate Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Streuung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dither</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Dithering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DitherFS Dithering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Makrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Mikrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Himmelfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished">Smoothing</translation>
    </message>
    <message>
        <source>hart</source>
        <translation type="unfinished">hard</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation type="unfinished">Smooth the weights</translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Bogenminuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Winkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Twist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Verzerrung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schwarzpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-1 ev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 ev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Justieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gradationskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gelbanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Cyananteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Violettanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter abschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten abschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Entfärbung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished">dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished">bright</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished">weak</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dunkelrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Hellrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dunkelgrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Hellgrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dunkelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Hellblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1000 K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14500 K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gewogene Farbkanäle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Spreizung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtonauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbtonauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geringer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stärker</source>
        <translation type="unfinished">stronger</translation>
    </message>
    <message>
        <source>tooltip Gamma Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Himmelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Königsblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Cyan-Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Magenta-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gelb-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rot-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rot-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Grün-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Bleichung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grob</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO C64 Raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 Uhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished">Day</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Jahreszeit Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO CA Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO CA Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weichheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abdunkeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kurz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Kohäsion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Unruhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Kohäsion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Kohäsion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>matt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Reflection Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Reflection Winkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Reflection Brechung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Reflection Horizont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Painting Pinsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Painting Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>Tavrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Ladevorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation type="unfinished">Deghosting</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation type="unfinished">Save depth map</translation>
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
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Tavrel Kestrova Projektdatei</source>
        <translation type="unfinished"></translation>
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
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
