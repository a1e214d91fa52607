<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation>Structure lighting</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Detail extraction</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Hues</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Your result</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Points</translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Echtzeit</source>
        <translation>Real time</translation>
    </message>
    <message>
        <source>Nicht wählbare Farben weiß</source>
        <translation>Show unpickable colours in white</translation>
    </message>
    <message>
        <source>Markierungsfarbe</source>
        <translation>Marking colour</translation>
    </message>
    <message>
        <source>Farbauswahl abbrechen</source>
        <translation>Cancel colour picking</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Farbmodul</source>
        <translation>Colour Module</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Vertical split line: before on the left, after on the right</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Horizontal split line: before at the top, after at the bottom</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonal split line, rising from bottom left to top right</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonal split line, falling from top left to bottom right</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Swap sides: show the after picture on the other side of the line</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Mark tones: hatch the pixels chosen by the two luminance markers</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Marking mode: tones near the markers, between them or outside them</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Drag the two markers to choose the luminance values; double-click a marker to reset it</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Reset the crop frame and the caption</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Save the picture with this crop and caption</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Crop every exposure of the series to the frame</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Close the window without saving</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Close the window without cropping the series</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Caption text</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Caption written into the picture (at most 1000 characters)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Place the caption on a semi-transparent grey box</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Small caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Medium caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Large caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Caption at the bottom of the crop</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Caption at the top of the crop</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Size of the crop in pixels of the full-size image</translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Crop Image</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Crop Exposure Series</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation>%1 x %2  pixels  (%3 megapixels)</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>The maximum number of image files that can be loaded has been reached.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>The loaded image file does not have the matching resolution.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>The loaded image file has too low a resolution.</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>was aligned successfully</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>achieved no improvement</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>needs no alignment</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contains too little information</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contains a null pointer</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>not enough free memory available</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calculating image alignment</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Master image is temporarily re-exposed</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>is temporarily re-exposed</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calculating rotation alignment</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calculating shift alignment</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calculating zoom alignment</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calculating detail alignment</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calculating micro-detail alignment</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Removing unneeded areas</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restoring master image</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creating preview of the exposure series</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calculating HDR image</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creating weight maps</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Merging exposure series</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR calculation completed</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calculating exposure series optimisation</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Determining exposures</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Exposure series optimisation completed</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Detecting ghosts</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Smoothing ghost areas</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparing image</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Not all images could be loaded.</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Saving project file.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compressing exposure series image</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>A file could not be written</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Project saved</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Loading project file.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Project could not be loaded</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Decompressing exposure series image</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creating preview images</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creating synthetic images</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Project loaded</translation>
    </message>
    <message>
        <source>(-1 .. 0 EV .. +1)</source>
        <translation>(-1 .. 0 EV .. +1)</translation>
    </message>
    <message>
        <source>(-2 .. 0 EV .. +2)</source>
        <translation>(-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>(-4 .. 0 EV .. +4)</source>
        <translation>(-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>(-6 .. 0 EV .. +6)</source>
        <translation>(-6 .. 0 EV .. +6)</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>How many exposures should the exposure series contain?</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Three</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Five</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Seven</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Nine</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Eleven</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Which exposure range should the created series cover?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Which method should be used?</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Exposure (EV)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Exposure series analysis</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Deactivate blurred images</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Choose method?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Which method do you want to use for the significance check?</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Weight-based</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Content-based</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Remove unused image?</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Do you want to remove the unused image found from memory?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Remove unused images?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Do you want to remove the unused images found from memory?</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Load reduced image sequence?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Do you want to load the reduced image sequence again?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Do not reload</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Deactivate images with exposure problems</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Stack image sequence</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Which kind of frames do you want to stack?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Bias frames</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Dark frames</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flat frames</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Light frames</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Automatic Edge Matching</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Which method should be used to match the edges automatically?</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>

StencilCopy: the seams are covered with circular stamps copied from the best-matching places of the picture.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>

Radial: the picture is blended, away from its centre, with a copy shifted by half its size.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>

Symmetry: towards the borders each half of the picture is blended with its mirror image.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>

No edge matching: the picture is only stretched to 1024 x 1024 pixels.</translation>
    </message>
    <message>
        <source>StencilCopy</source>
        <translation>StencilCopy</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Symmetrie</source>
        <translation>Symmetry</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>No Edge Matching</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Structure Size</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>What kind of structures do you want to match?</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

Very fine structures: small stamps for fine-grained textures such as sand or paper.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>

Fine structures: medium stamps for textures such as fabric or bark.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>

Coarse structures: large stamps for textures such as stones or clouds.</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>very fine structures</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>fine structures</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>coarse structures</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Brightness Matching</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Should the brightness be evened out automatically?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

Brightness matching evens out large bright and dark areas, so that the tiles of the texture do not show as a pattern.</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Match Brightness</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>Do Not Match</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Delete all shapes of this operator</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Add an area where the operator acts</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Add an area that the operator leaves unchanged</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Switch the selected area between adding and excluding</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Duplicate the selected area into the middle of the picture</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Delete the selected area</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Switch every area between adding and excluding</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Show no overlay of the areas (right-click a checked display button for its strength)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Overlay only the area under the pointer or being edited (right-click for the strength)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Overlay all areas (right-click for the strength)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Select the next area</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Select the previous area</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Close the window; the areas stay as edited</translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation>Strong overlay</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Normal overlay</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Faint overlay</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Roundness</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Shape of the selected area: from diamond through ellipse to rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Edge of the selected area: soft transition or hard border</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>How strongly the selected area takes part in the operator&apos;s effect</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometry Painter</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all shapes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all shapes?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Checking file</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>File is not an image</translation>
    </message>
</context>
<context>
    <name>CMovieHandling</name>
    <message>
        <source>Videobearbeitung</source>
        <translation>Video processing</translation>
    </message>
    <message>
        <source>Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich fortfahren?</source>
        <translation>The chosen video format will produce a large video file. Do you really want to continue?</translation>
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
        <source>MovieHandling Processing Video File</source>
        <translation>Processing video file</translation>
    </message>
    <message>
        <source>Soll die Videobearbeitung wirklich abgebrochen werden?</source>
        <translation>Do you really want to cancel the video processing?</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Video)</source>
        <translation>Processing video file (video)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Converting)</source>
        <translation>Processing video file (converting)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Audio)</source>
        <translation>Processing video file (audio)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Finalisation)</source>
        <translation>Processing video file (finalisation)</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW Module</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all settings to their default values?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Fit automatically</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Fits the corrected picture automatically so that no empty borders appear.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-degree panorama mode</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Treats the picture as a 360-degree panorama whose left and right edges join up.</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Pick a neutral grey in the preview to set the white balance from it.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Return the three white balance channels to the values of the last reset or profile.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Reset this section to its default values.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>No presets are available for this section.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Presets of this section: choose one to apply its values.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Reset section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset the settings of this section to their default values?</translation>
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
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Overwrite your own section settings</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Do you really want to overwrite your own settings of this section?</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Master image</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Shows a grid over the preview to help line up the picture.</translation>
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
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Spacing of the grid lines.</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacity of the grid lines.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>White Balance</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Noise Reduction / Sharpening</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Colour Balance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour Filter</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Chromatic adaptation</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Image noise</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>White correction</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Black correction</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>EV value</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Brightness &amp; contrast</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Shadows &amp; highlights</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft detail</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Colour fringe correction</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Colour FX</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Colour channels</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Lens distortion</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizon &amp; perspective</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Keystone correction</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Image rescue</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Special effects</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Gradients</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Colour under the mouse pointer as red, green and blue.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Colour under the mouse pointer as hue, saturation and lightness.</translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Shooting data</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation>Aperture (f-number)</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation>Exposure time</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation>Focal length</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation>ISO sensitivity</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation>Resolution: %1x%2 pixels (%3 MP)</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Applies the RAW settings to the series and closes the window.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Closes the window without applying the changed RAW settings.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Enlarges the preview. Drag with the left mouse button to move the enlarged picture; hold the right mouse button to see the undeveloped picture.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Brightens or darkens the preview for viewing only. The developed picture is not changed.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Reset the settings to the stored values?</translation>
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
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Add a user profile with the default values.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Reset all settings to their default values.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Reset all settings to the values stored in the profile.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Camera and user profiles. Right-click an entry in the open list to select, rename or delete it.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Save the current settings in the selected profile.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Select the profile of the picture&apos;s camera.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden.</source>
        <translation>The profile could not be saved.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profiles (%1):</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Save the settings?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Save the profile?</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>No further user profiles can be added.</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Add user profile</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>My profile</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Rename profile</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Delete profile</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the profile?</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Draw a line along the horizon or a vertical edge in the preview to straighten the picture.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Shows the rotation circle in the preview while straightening.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Show all categories.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Show only the category %1.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cool</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>White balance colour temperature in kelvin: lower values make the picture cooler, higher values warmer.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>high </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Precision of the noise reduction: higher quality works more thoroughly but takes longer.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Noise reduction</translation>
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
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Strength of the luminance noise reduction.</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Colour noise</translation>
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
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Reduces colour noise, the coloured speckles in dark and even areas.</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Colour blotches</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Removes large colour blotches such as appear at high ISO settings.</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Reduces banding, the stripes the sensor leaves along rows or columns.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rough</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>smooth</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Smooths remaining noise in even areas.</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hot pixels</translation>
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
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Removes single overbright sensor pixels (hot pixels).</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpening</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Strength of the sharpening applied to the developed picture.</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Red</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Shifts the colour balance of the whole picture between cyan and red.</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Green</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Shifts the colour balance of the whole picture between magenta and green.</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Yellow/Blue</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Shifts the colour balance of the whole picture between yellow and blue.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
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
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Makes the bright areas of the picture darker or brighter.</translation>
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
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Shifts the colour of the bright areas between cyan and red.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Shifts the colour of the bright areas between magenta and green.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Shifts the colour of the bright areas between yellow and blue.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Makes the dark areas of the picture darker or brighter.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Shifts the colour of the dark areas between cyan and red.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Shifts the colour of the dark areas between magenta and green.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Shifts the colour of the dark areas between yellow and blue.</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>EV</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 EV</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 EV</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Corrects the exposure in whole stops (EV).</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>EV fine</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 EV</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 EV</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Fine exposure correction of up to one stop.</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brilliance</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brilliant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Gives the picture more brilliance and depth.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Makes the midtones darker or brighter without moving black and white.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Brightens or darkens dark areas according to the picture&apos;s content.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Lowers or raises the contrast of the picture.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Makes the shadows darker or brighter.</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normalise shadows</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Evens out shadows that are too dark with the rest of the picture.</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normalise highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Evens out highlights that are too bright with the rest of the picture.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Makes the highlights darker or brighter.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Gentle contrast boost that spares highlights and shadows.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Sets the brightness below which the picture turns black.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Sets the brightness above which the picture turns white.</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Strengthens or softens the contrast of medium-sized structures.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Share of the clarity in the shadows.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Share of the clarity in the midtones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Share of the clarity in the highlights.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Strengthens or softens the finest structures of the picture.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Share of the micro detail in the shadows.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Share of the micro detail in the midtones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Share of the micro detail in the highlights.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft detail</translation>
    </message>
    <message>
        <source>details</source>
        <translation>detailed</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Renders the picture softer or brings out its details.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Green fringing</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Corrects green and magenta fringes along edges.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Blue fringing</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Corrects blue and yellow fringes along edges.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Red fringing</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Corrects red and cyan fringes along edges.</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberration corr.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Removes chromatic aberration caused by the lens.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Boosts weakly saturated colours more than strong ones.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Saturation of all colours in the picture.</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colourless</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colourful</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Saturation of the colours in the shadows.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Saturation of the colours in the highlights.</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Gives the colours a soft pastel tone.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Desaturated, high-contrast film look as from a bleach bypass.</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Red gamma</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Raises the midtones of the red channel.</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Green gamma</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Raises the midtones of the green channel.</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Blue gamma</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Raises the midtones of the blue channel.</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>-180</source>
        <translation>-180</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation>Rotates every hue of the picture around the colour wheel.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Weakens or strengthens the red hues.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Weakens or strengthens the orange hues.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Weakens or strengthens the yellow hues.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Weakens or strengthens the green hues.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Weakens or strengthens the sky-blue hues.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Weakens or strengthens the royal-blue hues.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Weakens or strengthens the violet hues.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Weakens or strengthens the magenta hues.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Darkens or brightens the edges of the picture.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barrel</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>pincushion</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Corrects the lens&apos;s barrel or pincushion distortion.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Rotates the picture in minutes of arc, for example to level the horizon.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>front</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>back</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Corrects converging verticals by tilting forwards or backwards.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Corrects the perspective by swinging to the left or right.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Enlarges or reduces the picture.</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Keystone L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Keystone correction between the left and right edges.</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Keystone T-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Keystone correction between the top and bottom edges.</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Stretch L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Stretches the picture to the left or right.</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Stretch T-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Stretches the picture upwards or downwards.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Changes the aspect ratio: narrower or wider.</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Shift L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>right </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Shifts the picture to the left or right.</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Shift T-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Shifts the picture up or down.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Share of this colour channel in the white balance (0 to 255). The eyedropper takes the colour from the picture.</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Raster</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Farben in Ringen und Sektoren abgestuft zeigen</source>
        <translation>Show the colours in steps of rings and sectors</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Ein Bildpunkt pro Bildschirmpunkt</source>
        <translation>One picture pixel per screen pixel</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>Original einblenden</source>
        <translation>Blend in original</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Aufhellen</source>
        <translation>Brighten</translation>
    </message>
    <message>
        <source>Farbintensität erhöhen</source>
        <translation>Increase colour intensity</translation>
    </message>
    <message>
        <source>Farbintensität verringern</source>
        <translation>Reduce colour intensity</translation>
    </message>
    <message>
        <source>Farbverschiebung</source>
        <translation>Colour shift</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Soften</translation>
    </message>
    <message>
        <source>Details verstärken</source>
        <translation>Enhance details</translation>
    </message>
    <message>
        <source>Details verringern</source>
        <translation>Reduce details</translation>
    </message>
    <message>
        <source>Kontrast erhöhen</source>
        <translation>Increase contrast</translation>
    </message>
    <message>
        <source>Kontrast verringern</source>
        <translation>Reduce contrast</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Red eyes</translation>
    </message>
    <message>
        <source>Hautglättung</source>
        <translation>Skin smoothing</translation>
    </message>
    <message>
        <source>Effekt einblenden</source>
        <translation>Blend in effect</translation>
    </message>
    <message>
        <source>Bildmontage %1</source>
        <translation>Composite %1</translation>
    </message>
    <message>
        <source>Textur %1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>Freie Maske</source>
        <translation>Free mask</translation>
    </message>
    <message>
        <source>Maske %1</source>
        <translation>Mask %1</translation>
    </message>
    <message>
        <source>Auswahl %1</source>
        <translation>Selection %1</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Bildmontagen</source>
        <translation>Composites</translation>
    </message>
    <message>
        <source>Texturen</source>
        <translation>Textures</translation>
    </message>
    <message>
        <source>Masken</source>
        <translation>Masks</translation>
    </message>
    <message>
        <source>Auswahlen</source>
        <translation>Selections</translation>
    </message>
    <message>
        <source>Maskentyp</source>
        <translation>Mask type</translation>
    </message>
    <message>
        <source>Maske des gewählten Typs; Rechtsklick in der offenen Liste ordnet und benennt um</source>
        <translation>Mask of the chosen type; a right click in the open list reorders and renames</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Maske löschen</source>
        <translation>Delete mask</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Letzte Änderung der Maske rückgängig machen</source>
        <translation>Undo the last change of the mask</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Rückgängig gemachte Änderung wiederholen</source>
        <translation>Redo the undone change</translation>
    </message>
    <message>
        <source>Invertieren</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Invert mask</translation>
    </message>
    <message>
        <source>Leeren</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Maske leeren</source>
        <translation>Clear mask</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Maske kopieren</source>
        <translation>Copy mask</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Kopierte Maske einfügen</source>
        <translation>Paste the copied mask</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Kopierte Maske hinzufügen (Maximum)</source>
        <translation>Add the copied mask (maximum)</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Mit kopierter Maske schneiden (Minimum)</source>
        <translation>Intersect with the copied mask (minimum)</translation>
    </message>
    <message>
        <source>Differenz</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Differenz zur kopierten Maske</source>
        <translation>Difference to the copied mask</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Maske als Bild speichern</source>
        <translation>Save mask as a picture</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Maske aus einem Bild laden</source>
        <translation>Load mask from a picture</translation>
    </message>
    <message>
        <source>Bild für die Bildmontage laden</source>
        <translation>Load the picture of the composite</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Verschiebung horizontal</source>
        <translation>Horizontal shift</translation>
    </message>
    <message>
        <source>Verschiebung vertikal</source>
        <translation>Vertical shift</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>Seitenverhältnis des Bildes</source>
        <translation>Aspect ratio of the picture</translation>
    </message>
    <message>
        <source>Horizontal spiegeln</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>Vertikal spiegeln</source>
        <translation>Mirror vertically</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Textur auswählen</source>
        <translation>Choose texture</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Skalierung horizontal</source>
        <translation>Horizontal scale</translation>
    </message>
    <message>
        <source>Skalierung vertikal</source>
        <translation>Vertical scale</translation>
    </message>
    <message>
        <source>Versatz horizontal</source>
        <translation>Horizontal offset</translation>
    </message>
    <message>
        <source>Versatz vertikal</source>
        <translation>Vertical offset</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Specularity</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <source>Bildstruktur</source>
        <translation>Picture structure</translation>
    </message>
    <message>
        <source>Verzerrung horizontal</source>
        <translation>Horizontal distortion</translation>
    </message>
    <message>
        <source>Verzerrung vertikal</source>
        <translation>Vertical distortion</translation>
    </message>
    <message>
        <source>Farbquelle</source>
        <translation>Colour source</translation>
    </message>
    <message>
        <source>Position Anfang</source>
        <translation>Move to top</translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation>Move to bottom</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation>Rename mask</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Delete the mask together with all its settings?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Really delete the subordinate mask?</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Delete Mask</translation>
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
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Really reset the settings of this section?</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Maskendeckkraft</source>
        <translation>Mask opacity</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Maske malen</source>
        <translation>Paint the mask</translation>
    </message>
    <message>
        <source>Maske bis zur Deckkraft malen</source>
        <translation>Paint the mask up to the opacity</translation>
    </message>
    <message>
        <source>Maske radieren</source>
        <translation>Erase the mask</translation>
    </message>
    <message>
        <source>Maske bis zur Deckkraft radieren</source>
        <translation>Erase the mask down to the opacity</translation>
    </message>
    <message>
        <source>Maske weichzeichnen</source>
        <translation>Soften the mask</translation>
    </message>
    <message>
        <source>Maske aus ähnlichen Pixeln erzeugen</source>
        <translation>Create the mask from similar pixels</translation>
    </message>
    <message>
        <source>Maske füllen</source>
        <translation>Fill the mask</translation>
    </message>
    <message>
        <source>Pinsel folgt zusammenhängenden Bereichen</source>
        <translation>Brush follows connected areas</translation>
    </message>
    <message>
        <source>Pinsel folgt Strahlen bis zu den Kanten</source>
        <translation>Brush follows rays up to the edges</translation>
    </message>
    <message>
        <source>Ähnliche Farben auswählen</source>
        <translation>Select similar colours</translation>
    </message>
    <message>
        <source>Ähnliche Helligkeit auswählen</source>
        <translation>Select similar brightness</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Kantenerkennung</source>
        <translation>Edge detection</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Create texture</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht gespeichert werden. Die bisherige Textur bleibt erhalten.</source>
        <translation>The texture could not be saved. The previous texture is kept.</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Save texture as image file</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht geschrieben werden.</source>
        <translation>The image file could not be written.</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Do you really want to replace the current texture database?</translation>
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
        <source>Die Datei kann nicht gelesen werden oder ist keine Texturdatenbank. Die aktuellen Texturen bleiben erhalten.</source>
        <translation>The file cannot be read or is not a texture database. The current textures are kept.</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht geschrieben werden.</source>
        <translation>The texture database could not be written.</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Reset texture database</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the current texture database?</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>tooltip Texturdatenbank</source>
        <translation>Load, save or reset the texture database</translation>
    </message>
    <message>
        <source>tooltip Texturdatenbank laden</source>
        <translation>Load a texture database</translation>
    </message>
    <message>
        <source>tooltip Texturdatenbank speichern</source>
        <translation>Save the texture database</translation>
    </message>
    <message>
        <source>tooltip Texturdatenbank zurücksetzen</source>
        <translation>Delete all user textures</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Textur Aktionen zeigen</source>
        <translation>Show this texture&apos;s actions</translation>
    </message>
    <message>
        <source>tooltip Textur aus Bild erzeugen</source>
        <translation>Create the texture from an image file</translation>
    </message>
    <message>
        <source>tooltip Textur als Bild speichern</source>
        <translation>Save the texture as an image file</translation>
    </message>
    <message>
        <source>tooltip Textur löschen</source>
        <translation>Delete the texture</translation>
    </message>
    <message>
        <source>tooltip Textur Aktionen schließen</source>
        <translation>Close the actions</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Restore the player&apos;s default settings</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Close the sequence player</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Blend successive images during playback</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Weighting</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Strength of the blend between successive images</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Selektives Malen</source>
        <translation>Selective Painting</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Play back and forth (ping-pong)</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Play forwards</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Play backwards</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Play or pause</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Playback speed in frames per second</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Stencil Painter</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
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
        <source>tooltip Stencil Window Zoom</source>
        <translation>Zoom into the picture. A double click on the picture shows it whole again.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Variation view: a high-contrast grey rendering of the corrected picture in which remaining dust spots stand out.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Strength of the variation view.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Switch the corrections on or off to compare with the untouched picture.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Show the source circles of all corrections.</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Stencil parameters</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Wide range</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Very wide range</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Quality of the automatic source search: faster, or searching a wider area.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>New correction: click onto the spot to repair. A matching source is searched automatically.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Size of the next correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Search the sources of all corrections again.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Delete all corrections.</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selected correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Size of the selected correction. Its source is searched again when you release the slider.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Search the best source for the selected correction again.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Delete the selected correction.</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Close the window. The corrections are kept until a new project.</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Delete all corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all corrections?</translation>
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
        <source>Korrektur löschen</source>
        <translation>Delete correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the selected correction?</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_TAVREL</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_TAVREL</source>
        <translation>Processed</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Close the compare window</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Close the compare window</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Split view: original left, processed picture right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Split view: processed picture left, original right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Side by side: original left, processed picture right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Side by side: processed picture left, original right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Show the overview of the whole picture with the visible region framed</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Loupe: magnify the picture three times around the pointer</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Loupe centred on the pointer</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Loupe beside the pointer</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texture selector</translation>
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
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Source hue</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Destination hue</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Middle of the selected hue range; its width stays</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Hue the selected colours are moved towards</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Source saturation</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Destination saturation</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Middle of the selected saturation range; its width stays</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Saturation the selected colours are moved towards</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Source brightness</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Destination brightness</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Brightness of the source colour</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Brightness the selected colours are moved towards</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Neuen Layer hinzufügen</source>
        <translation>Add a new layer</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Save layers</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation>Load layers</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Delete layer</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this layer?</translation>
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
        <source>Meine Layer</source>
        <translation>My layers</translation>
    </message>
    <message>
        <source>Die Datei ist keine gültige Layer-Datei und wurde nicht geladen.</source>
        <translation>The file is not a valid layer file and was not loaded.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation>Do you really want to replace the existing layers?</translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation>Load layers</translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation>Layers (*.%1)</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>Layer kopieren</source>
        <translation>Paste layer</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Do you really want to replace this layer with the copied settings?</translation>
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
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Reset colour settings</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the colour settings?</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Open or close the layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Layer active: only active layers change the picture</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Pick the source colour in the picture</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Pick the destination colour from the colour wheel</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Delete the layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Move the layer up</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Move the layer down</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Invert the selection: change every colour except the source colour</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Copy the layer&apos;s settings</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Paste the copied settings into this layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Show the mask of the changed areas</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Save the mask of the changed areas</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Colour wheel: drag the selected range by its edges, its arcs or as a whole; a double click on an arc resets it</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Source parameters</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Show or hide the sliders of the source colour</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Source softness</translation>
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
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Softness of the transition at the edge of the selection</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Destination parameters</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Copy the source colour to the destination</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Destination saturation contrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Saturation contrast of the changed colours</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Destination brightness contrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Brightness contrast of the changed colours</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Reset the layer&apos;s colour settings</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Source colour&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Destination colour&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copy source colour</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Do you really want to copy the source colour to the destination?</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Clear the input</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über dieses Programm</source>
        <translation>About This Program</translation>
    </message>
    <message>
        <source>NEUTRAL About copyright text &amp; links</source>
        <translation>Copyright &amp;copy; 2026 the Tavrel team&lt;/H4&gt;&lt;p&gt;Tavrel turns bracketed exposures, single photographs and videos into finished HDR pictures: merging, aligning, tone mapping and post-processing in one program.&lt;/p&gt;&lt;p&gt;Homepage: &lt;a href=&quot;https://CODE_HOMEPAGEURL/&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;&lt;p&gt;This program is provided &quot;as is&quot;, without warranty of any kind. The libraries it uses are listed under Licences below, each under its own licence.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>About credits Liste NEUTRAL</source>
        <translation>&lt;p&gt;&lt;b&gt;Development:&lt;/b&gt; the Tavrel team&lt;/p&gt;&lt;p&gt;&lt;b&gt;Thanks to&lt;/b&gt; the people behind Qt, FreeImage, LibRaw, OpenEXR, OpenJPEG, libjpeg-turbo, libpng, LibTIFF, libwebp, zlib, FFmpeg and PoCL, and to everyone who tested the program and sent in sample series.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste + Video</source>
        <translation>&lt;p&gt;&lt;b&gt;FFmpeg&lt;/b&gt;: reads and writes videos as a separate program; GNU Lesser General Public License 2.1 or later, GNU General Public License 2 or later in builds with GPL parts (https://ffmpeg.org/legal.html)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt 6&lt;/b&gt;: GNU Lesser General Public License 3 (https://www.qt.io/licensing/)&lt;/p&gt;&lt;p&gt;&lt;b&gt;FreeImage&lt;/b&gt;: FreeImage Public License 1.0 (https://freeimage.sourceforge.io/license.html)&lt;/p&gt;&lt;p&gt;&lt;b&gt;LibRaw&lt;/b&gt;: GNU Lesser General Public License 2.1 or Common Development and Distribution License 1.0&lt;/p&gt;&lt;p&gt;&lt;b&gt;OpenEXR and Imath&lt;/b&gt;: BSD 3-Clause License (Academy Software Foundation)&lt;/p&gt;&lt;p&gt;&lt;b&gt;OpenJPEG&lt;/b&gt;: BSD 2-Clause License&lt;/p&gt;&lt;p&gt;&lt;b&gt;libjpeg-turbo&lt;/b&gt;: Independent JPEG Group License, BSD 3-Clause License and zlib License&lt;/p&gt;&lt;p&gt;&lt;b&gt;libpng&lt;/b&gt;: PNG Reference Library License 2&lt;/p&gt;&lt;p&gt;&lt;b&gt;LibTIFF&lt;/b&gt;: LibTIFF License (BSD-style)&lt;/p&gt;&lt;p&gt;&lt;b&gt;libwebp&lt;/b&gt;: BSD 3-Clause License&lt;/p&gt;&lt;p&gt;&lt;b&gt;JPEG XR (jxrlib)&lt;/b&gt;: BSD 2-Clause License&lt;/p&gt;&lt;p&gt;&lt;b&gt;zlib&lt;/b&gt;: zlib License&lt;/p&gt;&lt;p&gt;&lt;b&gt;PoCL&lt;/b&gt;: MIT License&lt;/p&gt;&lt;p&gt;&lt;b&gt;OpenCL ICD Loader (ocl-icd)&lt;/b&gt;: BSD 2-Clause License&lt;/p&gt;&lt;p&gt;&lt;b&gt;DejaVu fonts&lt;/b&gt;: Bitstream Vera Fonts License and public domain&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Closes the About window</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Variants Browser</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Press [Del] to remove a variant</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Removes the variants marked for deletion from the grid; the remaining ones grow into the freed space.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Shows all variants again and resets zoom and position.</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Close browser</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Closes the browser without choosing a variant.</translation>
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
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe tavrel Browser</source>
        <translation>Exposure series found in the folder. Double-click the preview to open the series as a project; right-click for more options.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe tavrel</source>
        <translation>Exposure series found in the source folder. Ticked series are processed by the batch run; right-click for more options.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Open as project</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Deactivate exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Remove exposure series</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Move image to a new series</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Cut image</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Paste image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>The exposure series could not be loaded.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-processing</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>completed</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>estimated time remaining</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Saving</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choose source folder</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choose target folder</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-bit (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Float Map 32-bit (*.pfm)</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-bit (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16-bit (*.jp2)</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Batch file re-sorting has been switched on.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Please choose a valid source and target folder...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext tavrel</source>
        <translation>&lt;h3&gt;Image data browser&lt;/h3&gt;&lt;p&gt;Choose a folder: its images are grouped into exposure series with a preview of each. Double-click a preview or use &lt;b&gt;Open as project&lt;/b&gt; in a series&apos; context menu to open that series in the main window.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext tavrel</source>
        <translation>&lt;h3&gt;Batch processing&lt;/h3&gt;&lt;p&gt;Choose a source folder: its images are grouped into exposure series, each shown with a preview. Choose the target folder, the file format, the HDR preset and the post-processing preset, untick the series you do not want and click &lt;b&gt;Start&lt;/b&gt;. Every active series is merged, processed and saved into the target folder.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch Processing</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Source folder:</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choose the folder whose images are grouped into exposure series.</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Grouping:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choose how the images are grouped into series: automatically or by a fixed number of images.</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatic grouping</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>Groups of 2 images</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>Groups of 3 images</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>Groups of 4 images</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>Groups of 5 images</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>Groups of 6 images</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>Groups of 7 images</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>Groups of 8 images</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>Groups of 9 images</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Also search the subfolders of the source folder for images.</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Target folder:</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choose the folder the results are saved to.</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choose the file format of the results.</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Re-sort files on disk</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Copy the images of every active series into the target folder under numbered names instead of processing them.</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Name mask:</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Name of the copied files: each run of # is a number (the first the series, the second the image). Allowed are letters, digits, blanks and - + ( ) _ # &amp; $.</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Reset the name mask to Name_###_##.</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Delete original files</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Delete each source file once it has been copied.</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Create a subfolder per sequence</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Copy the images of each series into a subfolder named after the series.</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>HDR preset:</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>The HDR operator every series is merged with.</translation>
    </message>
    <message>
        <source>PP Voreinstellung Tavrel:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>The post-processing preset applied to every merged series.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360° panorama mode</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Treat the left and right edges of each picture as joined, for 360° panoramas.</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>Automatic image optimisation</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimise each result automatically.</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>The exposure series found in the source folder. Ticked series are processed.</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Activate all series</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Tick every series so that it is processed.</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Deactivate all series</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Untick every series.</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Remove single-image series</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Remove every series that holds only one image.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Reset batch processing to its default values.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Close batch processing.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Process every active series and save the results.</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Close the image data browser.</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Image Data Browser</translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Creating previews of the exposure series found...</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>The source folder contains no image files.</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Image search complete</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Adjust the exposure series or start processing</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Searching the source folder for files.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Searching the folder for exposure series...</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starting...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Starting batch processing</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Cancelling</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Size of the text in the report beside the picture.</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Text size: small</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Text size: normal</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Text size: large</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Text size: very large</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Ends the benchmark and closes the window.</translation>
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
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Select a Gradient Preset</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Choose this gradient preset</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Select a Default Grain Style</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Which grain style do you prefer?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Fine grain</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Coarse colour grain</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Choose the fine monochrome grain</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Choose the coarse colour grain</translation>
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
    <name>HDRHistoryView</name>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Suchtext</source>
        <translation>Search text</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Letzte 7 Tage</source>
        <translation>Last 7 days</translation>
    </message>
    <message>
        <source>Letzte 30 Tage</source>
        <translation>Last 30 days</translation>
    </message>
    <message>
        <source>Letzte 90 Tage</source>
        <translation>Last 90 days</translation>
    </message>
    <message>
        <source>Letzte 365 Tage</source>
        <translation>Last 365 days</translation>
    </message>
    <message>
        <source>Alle Einträge</source>
        <translation>All entries</translation>
    </message>
    <message>
        <source>Einträge nach ihrem Alter filtern</source>
        <translation>Filter the entries by age</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Autoplay</translation>
    </message>
    <message>
        <source>Die Einträge laufen von selbst durch</source>
        <translation>Scrolls through the entries by itself</translation>
    </message>
    <message>
        <source>Zum ersten Eintrag</source>
        <translation>Go to the first entry</translation>
    </message>
    <message>
        <source>Eine Seite zurück</source>
        <translation>One page back</translation>
    </message>
    <message>
        <source>Ein Eintrag zurück</source>
        <translation>Previous entry</translation>
    </message>
    <message>
        <source>Ein Eintrag vor</source>
        <translation>Next entry</translation>
    </message>
    <message>
        <source>Eine Seite vor</source>
        <translation>One page forward</translation>
    </message>
    <message>
        <source>Zum letzten Eintrag</source>
        <translation>Go to the last entry</translation>
    </message>
    <message>
        <source>History leeren</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Löscht alle Einträge der History</source>
        <translation>Deletes every entry of the history</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>No entries found</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Clear the history?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Do you want to delete all history entries permanently?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Preview mode on/off</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Show clipped pixels</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom factor</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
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
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR algorithms</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>EXIF information</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR histogram</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Willkommen bei Tavrel. &lt;img src=&quot;startup.png&quot;&gt; CODE_HOMEPAGEURL</source>
        <translation>Welcome to Tavrel. &lt;img src=&quot;startup.png&quot;&gt; CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Timeline window</translation>
    </message>
    <message>
        <source>Videoeinstellungen</source>
        <translation>Video settings</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Tavrel-Kestrova Projektdatei</source>
        <translation>Tavrel Kestrova project file</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatically saved project</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>An automatically saved project was found. Do you want to load it?</translation>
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
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Not enough memory available for cropping the image.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>is saved as 8-bit .tif.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>is saved as 8-bit .png.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>is saved as 8-bit .jpg.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>is saved as 16-bit .tiff.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>is saved as 16-bit .png.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>is saved as 16-bit .jp2.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>is saved as 16-bit .ppm.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>is saved as HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>is saved as OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>is saved as 32-bit .tif32.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>is saved as 32-bit .pfm.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Not enough memory available for saving.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Saved successfully</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Open project...</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Load example</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Save project as...</translation>
    </message>
    <message>
        <source>Video einladen...</source>
        <translation>Load video...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Image data browser...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Save result image...</translation>
    </message>
    <message>
        <source>Video speichern...</source>
        <translation>Save video...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Print result image...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copy result image to clipboard...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Kestrova&apos;-Produktfamilie.</source>
        <translation>Sends the current image to the selected application of the &apos;Kestrova&apos; product family.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Open result image externally</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restore undo point</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Image sequence player</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama viewer</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Calculation settings</translation>
    </message>
    <message>
        <source>Zudirad Homepage</source>
        <translation>Zudirad homepage</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation>About this program...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Shortcuts window...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Information window</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>EXIF</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Show/hide interface</translation>
    </message>
    <message>
        <source>StyleSheet %1</source>
        <translation>Style %1</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Custom style</translation>
    </message>
    <message>
        <source>Fontsize %1</source>
        <translation>Font size %1</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Import add-on</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Remove add-on</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Cropping image data</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Creating exposure series.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Open automatically</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Should the created exposure series be opened in your external editor?</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exporting exposure series.</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Mirroring image data</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotating image data</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>The selected area is smaller than the minimum size. The area will be adjusted</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projects...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Default font</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Font size...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Loading refused</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>No new image data can be loaded during a calculation.</translation>
    </message>
    <message>
        <source>Bitte nur eine Video-Datei einladen.</source>
        <translation>Please load only one video file.</translation>
    </message>
    <message>
        <source>Bitte laden Sie nur Videodateien ein.</source>
        <translation>Please load video files only.</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Load image sequence</translation>
    </message>
    <message>
        <source>tavrel kestrova Einzelbild laden</source>
        <translation>Load single image into tavrel kestrova</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Not enough memory available.</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Project cannot be overwritten</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Example projects cannot be overwritten.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MyProject</translation>
    </message>
    <message>
        <source>Das Projekt %1 existiert bereits. Soll es ersetzt werden?</source>
        <translation>The project %1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Project not saved. Save it?</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Project files incomplete.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Project files are not compatible.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Undo recovery</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>The exposure series analysis checks the active images of the series for exposure and sharpness problems.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Only one image of the series is active; there is nothing to compare.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>No anomalies were found in the active images of the exposure series.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Image no.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>very dark</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>very bright</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>slightly blurred</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>blurred</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>At least one image must stay active.</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>No unused images found</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>No unused images could be found.</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Reset interface</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Should all interface settings be reset to their defaults?</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64-bit</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>Changes to the image size cannot be made in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>New image data cannot be loaded in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Batch processing cannot be started in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Image browsers cannot be used in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Image data from the filter plug-in cannot be loaded in stand-alone mode. Please close the stand-alone mode.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>In filter plug-in mode, image data can only be sent to the filter plug-in.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Image functions</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calculating post-processing</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Reset calculation settings</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Should all calculation settings be reset to their defaults?</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Undo storage</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Only little memory is left for further undo points. Do you want the undo points to be cleaned up automatically?</translation>
    </message>
    <message>
        <source>Video laden</source>
        <translation>Load video</translation>
    </message>
    <message>
        <source>Videodatei öffnen</source>
        <translation>Open video file</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Mein Video</source>
        <translation>My video</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Created with</translation>
    </message>
    <message>
        <source>HomepageURL NEUTRAL</source>
        <translation>tavrel.example.org</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose save location</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Load curve file</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Curve file</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Save curve file</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>My curve</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview mode! Recalculate for sending?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview mode! Recalculate?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparing to save.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Saving depth map</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Not enough RAM available for saving.</translation>
    </message>
    <message>
        <source>Bilder öffnen...</source>
        <translation>Open images...</translation>
    </message>
    <message>
        <source>Zum Beginnen Bilder über „Datei › Bilder öffnen...“ laden oder ein Video oder Projekt hierher ziehen.</source>
        <translation>To begin, open images with “File › Open images...” or drop a video or project here.</translation>
    </message>
    <message>
        <source>Zuschneiden...</source>
        <translation>Crop...</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>RAW development...</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>This add-on is not compatible with</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>This add-on requires at least program version</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Your program version is</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Add-on imported</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>The add-on was imported successfully.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>RESTART required:</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>To use the add-on, please close the program and start it again.</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>disabled</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>requires</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>modified files were detected.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>No imported add-ons could be found.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>RESTART required</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>activation</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>deactivation</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Do you really want to remove the add-on?</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Add-on removed</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>The add-on was removed successfully.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>This change takes effect the next time the main application starts.</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Please click the link to download it</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Update information</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>You are using the latest version</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://CODE_HOMEPAGEURL/</translation>
    </message>
    <message>
        <source>Der Exportordner kann nicht verwendet werden.</source>
        <translation>The export folder cannot be used.</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export not possible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Example projects cannot be exported.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild konnte nicht an die Host-Anwendung übergeben werden.</source>
        <translation>The result image could not be handed to the host application.</translation>
    </message>
    <message>
        <source>Presets importieren...</source>
        <translation>Import presets...</translation>
    </message>
    <message>
        <source>Preset exportieren...</source>
        <translation>Export preset...</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren...</source>
        <translation>Combine presets...</translation>
    </message>
    <message>
        <source>HTML-Galerie erstellen...</source>
        <translation>Create HTML gallery...</translation>
    </message>
    <message>
        <source>RAW-Modul...</source>
        <translation>RAW Module...</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln...</source>
        <translation>Stack Image Sequence...</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Select bias frames</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Select dark frames</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Select flat frames</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Select light frames</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Not enough memory for the stacked result image</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Not enough memory to process the image</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>MasterBias</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>MasterDark</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>MasterFlat</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>MasterLight</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Save stacked image</translation>
    </message>
    <message>
        <source>Stacking abgeschlossen</source>
        <translation>Stacking complete</translation>
    </message>
    <message>
        <source>Der Stacking Vorgang ist abgeschlossen.</source>
        <translation>The stacking process is complete.</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Saving mask</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Batch Processing...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung 32-Bit HDR...</source>
        <translation>Batch Processing 32-bit HDR...</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Texture Database (*.tdb)</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Save Texture as Image File</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>My Texture Database</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save Texture Database</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Load Texture Database</translation>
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
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamic range: full-size mode only</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamic range:</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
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
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDR dynamic range optimisation</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>It is recommended to run the HDR dynamic range optimisation in preview mode. Should preview mode be switched on for the time being?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Activate automatic ghost removal?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Do you really want to delete the current weights and activate automatic ghost removal?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Deactivate automatic ghost removal?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Do you really want to delete the current weights and deactivate ghost removal?</translation>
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
        <translation>External programs</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Export format:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Save export files in the original folder</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>File prefix:</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>File suffix:</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Image editor CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Image editor LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Image editor ELE11</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Calculation quality</translation>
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
        <source>Superquadrik</source>
        <translation>Superquadric</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Sampling rate</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Smoothing mode</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinear</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadlinear</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Tone mapping options</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>small file</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimised JPEG</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Save progressive JPEG</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>uncompressed</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR options</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminance conversion</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma options</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR gamma value</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Used only for floating-point image formats.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR gamma in the image display</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>English GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>English US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>use all processor cores</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 pixels</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixels</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Primary display</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>First image display:</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR image</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>Automatic undo points</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>automatic undo point before RAW development</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>automatic undo point before the HDR painter</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>automatic undo point before sensor defect correction</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>automatic undo point before selective painting</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>automatic undo point before the colour module</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Show image preparation on import</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Image saving</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama Viewer</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Return the view to its starting direction and zoom</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Invert the vertical mouse direction</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Invert the horizontal mouse direction</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Let the panorama turn by itself</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Leave the panorama viewer</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Eyedropper</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Pick the position in the image</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Custom curve</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Overexposed</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Underexposed</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Compress strongly</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Overexpand</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Bright light</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Deep shadow</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artwork</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Inverted</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Custom curve</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extremes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Constant low</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Cut extremes</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protect highlights</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protect shadows</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protect highlights &amp; shadows</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copy the curve to the clipboard</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Paste the curve from the clipboard</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Mirror the curve horizontally</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Mirror the curve vertically</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Save the curve to a file</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Load a curve from a file</translation>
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
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Limited add</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Difference add</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double strength</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubic</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidean</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Cross-fade</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Inverse add</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Soft light</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hard light</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Linear light</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Vivid light</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Pin light</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Colour dodge</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Colour burn</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear dodge</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear burn</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflect</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expand colour</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compress colour</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Hard mix</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratic division</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Shadows dominate</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Midtones dominate</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Highlights dominate</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Bright highlights</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Greyscale dominates</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Colours dominate</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Red channel</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Green channel</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blue channel</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>No red channel</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>No green channel</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>No blue channel</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>HSV hue</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>HSV saturation</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>HSV colour</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>HSV luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>HSV geometric</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>HSV minimum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>HSV maximum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>HSV minimum colour</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>HSV maximum colour</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>HSL hue</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>HSL saturation</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>HSL colour</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>HSL luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>HSL geometric</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>HSL minimum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>HSL maximum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>HSL minimum colour</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>HSL maximum colour</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tone-mapping operators: double-click or drag one onto the stack to apply it</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Post-processing filters: double-click or drag one onto the stack to apply it</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>show all</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Mask filters</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Edge filters</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Geometry filters</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Exposure filters</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filters</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Smoothing filters</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Artistic filters</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>hide all</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Search the effects by name</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Chosen filters</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>The filters applied to the image, in processing order</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>switch on all chosen filters</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>switch on all filters up to the selected one</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>switch on the selected filter only</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>switch off all chosen filters</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360° panorama mode</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Treat the image as a 360° panorama so that filters wrap around its left and right edges</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Show or hide the radius display</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-processing filters</translation>
    </message>
    <message>
        <source>LUT Title</source>
        <translation>LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Area</source>
        <translation>Colour look-up tables (LUT): apply, create and manage photo styles</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Button</source>
        <translation>Reset the LUT</translation>
    </message>
    <message>
        <source>LUT from Image</source>
        <translation>LUT from image</translation>
    </message>
    <message>
        <source>tooltip LUT from Image</source>
        <translation>Create a LUT from the current image</translation>
    </message>
    <message>
        <source>tooltip LUT Active Button</source>
        <translation>Switch the LUT on or off</translation>
    </message>
    <message>
        <source>tooltip Creaste new Lut</source>
        <translation>Create a new LUT</translation>
    </message>
    <message>
        <source>tooltip LUT from file</source>
        <translation>Load a LUT from a file</translation>
    </message>
    <message>
        <source>tooltip LUT Prev Image Button</source>
        <translation>Previous reference image</translation>
    </message>
    <message>
        <source>tooltip LUT Image Label</source>
        <translation>Reference image of the LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Next Image Button</source>
        <translation>Next reference image</translation>
    </message>
    <message>
        <source>tooltip LUT Size17 Button</source>
        <translation>LUT size 17 × 17 × 17</translation>
    </message>
    <message>
        <source>tooltip LUT Size25 Button</source>
        <translation>LUT size 25 × 25 × 25</translation>
    </message>
    <message>
        <source>tooltip LUT Size32 Button</source>
        <translation>LUT size 32 × 32 × 32</translation>
    </message>
    <message>
        <source>tooltip LUT Size64 Button</source>
        <translation>LUT size 64 × 64 × 64</translation>
    </message>
    <message>
        <source>tooltip LUT Type1 Button</source>
        <translation>LUT type 1</translation>
    </message>
    <message>
        <source>tooltip LUT Type2 Button</source>
        <translation>LUT type 2</translation>
    </message>
    <message>
        <source>LUT Database</source>
        <translation>LUT library</translation>
    </message>
    <message>
        <source>tooltip LUT Browser Button</source>
        <translation>Browse the LUT styles</translation>
    </message>
    <message>
        <source>Tooltip LUT Styles Combobox</source>
        <translation>Saved LUT styles</translation>
    </message>
    <message>
        <source>tooltip LUT AddDatabase Button</source>
        <translation>Add the current LUT to the library</translation>
    </message>
    <message>
        <source>tooltip LUT DelDatabase Button</source>
        <translation>Remove the chosen LUT from the library</translation>
    </message>
    <message>
        <source>LUT Export</source>
        <translation>Export LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Save Button</source>
        <translation>Save the LUT as a .cube file</translation>
    </message>
    <message>
        <source>LUT Layermethod</source>
        <translation>LUT blend mode</translation>
    </message>
    <message>
        <source>tooltip LUT Layer Browser Button</source>
        <translation>Browse the blend modes</translation>
    </message>
    <message>
        <source>Tooltip LUT Layermethod Combobox</source>
        <translation>How the LUT is blended with the image</translation>
    </message>
    <message>
        <source>LUT Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip LUT Intensity Slider</source>
        <translation>Strength of the LUT</translation>
    </message>
    <message>
        <source>LUT Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip LUT Brightness Slider</source>
        <translation>Brightness of the LUT result</translation>
    </message>
    <message>
        <source>LUT Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip LUT Contrast Slider</source>
        <translation>Contrast of the LUT result</translation>
    </message>
    <message>
        <source>LUT Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip LUT Saturation Slider</source>
        <translation>Saturation of the LUT result</translation>
    </message>
    <message>
        <source>LUT balance white</source>
        <translation>Highlights balance</translation>
    </message>
    <message>
        <source>tooltip LUT balance white Slider</source>
        <translation>Colour balance of the highlights</translation>
    </message>
    <message>
        <source>LUT balance black</source>
        <translation>Shadows balance</translation>
    </message>
    <message>
        <source>tooltip LUT balance black Slider</source>
        <translation>Colour balance of the shadows</translation>
    </message>
    <message>
        <source>LUT balance red</source>
        <translation>Red balance</translation>
    </message>
    <message>
        <source>tooltip LUT balance red Slider</source>
        <translation>Balance of the red channel</translation>
    </message>
    <message>
        <source>LUT balance green</source>
        <translation>Green balance</translation>
    </message>
    <message>
        <source>tooltip LUT balance green Slider</source>
        <translation>Balance of the green channel</translation>
    </message>
    <message>
        <source>LUT balance blue</source>
        <translation>Blue balance</translation>
    </message>
    <message>
        <source>tooltip LUT balance blue Slider</source>
        <translation>Balance of the blue channel</translation>
    </message>
    <message>
        <source>LUT protect lights</source>
        <translation>Protect highlights</translation>
    </message>
    <message>
        <source>tooltip LUT protect lights Slider</source>
        <translation>Keeps the highlights from the LUT&apos;s change</translation>
    </message>
    <message>
        <source>LUT protect shadows</source>
        <translation>Protect shadows</translation>
    </message>
    <message>
        <source>tooltip LUT protect shadows Slider</source>
        <translation>Keeps the shadows from the LUT&apos;s change</translation>
    </message>
    <message>
        <source>LUT protect saturation</source>
        <translation>Protect saturation</translation>
    </message>
    <message>
        <source>tooltip LUT protect saturation Slider</source>
        <translation>Keeps saturated colours from the LUT&apos;s change</translation>
    </message>
    <message>
        <source>LUT protect skin</source>
        <translation>Protect skin tones</translation>
    </message>
    <message>
        <source>tooltip LUT protect skin Slider</source>
        <translation>Keeps skin tones from the LUT&apos;s change</translation>
    </message>
    <message>
        <source>LUT protect sky</source>
        <translation>Protect sky</translation>
    </message>
    <message>
        <source>tooltip LUT protect sky Slider</source>
        <translation>Keeps the sky from the LUT&apos;s change</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Parameter Button</source>
        <translation>Reset the LUT parameters</translation>
    </message>
    <message>
        <source>LUT parameter Areas</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>tooltip LUT parameter button</source>
        <translation>Show or hide the LUT parameters</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Balance Button</source>
        <translation>Reset the colour balance</translation>
    </message>
    <message>
        <source>LUT balance Areas</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <source>tooltip LUT balance button</source>
        <translation>Show or hide the colour balance</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Protect Button</source>
        <translation>Reset the protection</translation>
    </message>
    <message>
        <source>LUT protect Areas</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>tooltip LUT protect button</source>
        <translation>Show or hide the protection settings</translation>
    </message>
    <message>
        <source>kein LUT vorhanden</source>
        <translation>no LUT available</translation>
    </message>
    <message>
        <source>Es sind keine LUT Stile gespeichert.</source>
        <translation>No LUT styles are saved.</translation>
    </message>
    <message>
        <source>LUT Browser</source>
        <translation>LUT browser</translation>
    </message>
    <message>
        <source>LUT Browser trotz Verlust der aktuellen Einstellungen starten?</source>
        <translation>Start the LUT browser although the current settings will be lost?</translation>
    </message>
    <message>
        <source>LUT message not loadable text</source>
        <translation>The LUT file could not be loaded.</translation>
    </message>
    <message>
        <source>LUT message lut file loaded: %1</source>
        <translation>LUT file loaded: %1</translation>
    </message>
    <message>
        <source>LUT message size found: %1</source>
        <translation>Size found: %1</translation>
    </message>
    <message>
        <source>LUT message allowed from 2 to %1</source>
        <translation>Allowed: 2 to %1</translation>
    </message>
    <message>
        <source>LUT not loadable headline</source>
        <translation>LUT cannot be loaded</translation>
    </message>
    <message>
        <source>My LUT Savename</source>
        <translation>My LUT</translation>
    </message>
    <message>
        <source>LUT einstellbar</source>
        <translation>LUT adjustable</translation>
    </message>
    <message>
        <source>LUT Add Database Dialog</source>
        <translation>Add LUT style</translation>
    </message>
    <message>
        <source>LUT Enter Name:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LUT Preset löschen</source>
        <translation>Delete LUT preset</translation>
    </message>
    <message>
        <source>LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?</source>
        <translation>Do you want to delete the currently selected preset?</translation>
    </message>
    <message>
        <source>LUT neu erstellen</source>
        <translation>Create new LUT</translation>
    </message>
    <message>
        <source>Wollen Sie einen neuen leeren LUT Fotostil erstellen und Ihre aktuellen Einstellungen verwerfen?</source>
        <translation>Do you want to create a new empty LUT photo style and discard your current settings?</translation>
    </message>
    <message>
        <source>LUT Name create new</source>
        <translation>New LUT</translation>
    </message>
    <message>
        <source>LUT-Datei einladen</source>
        <translation>Load LUT file</translation>
    </message>
    <message>
        <source>LUT-Datei</source>
        <translation>LUT file</translation>
    </message>
    <message>
        <source>My LUT style</source>
        <translation>My LUT style</translation>
    </message>
    <message>
        <source>LUT speichern</source>
        <translation>Save LUT</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Browse the blend modes</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacity of the effect in per cent</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Edit the geometry in the image</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copy the geometries</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Paste the copied geometries</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Delete all geometries of this effect</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choose the texture</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>no parameters available</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Paste geometries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Should all geometries be pasted from the clipboard?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all geometries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Should all geometries of this effect be removed?</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Real-time playback</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Real-time playback is available in preview mode only.</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>not available</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Layer effect: </translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Remove all operators</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Should all operators be removed from the list?</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combine presets</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>First preset (A) of the combination</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Second preset (B), added after A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Preview of preset A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Preview of preset B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Preview of the combination: the operators of A followed by those of B</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Create the combined preset</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Close without combining</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Combine presets&lt;/b&gt;&lt;br/&gt;Choose preset A and preset B. The new preset applies all operators of A first and then all operators of B, each with its own settings. Unsaved changes of both presets are included. &quot;Combine&quot; asks for a name and adds the result to your own presets.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copy preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Rename preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Reset preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Move down</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>Preset Title</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>No post-processing presets found! Please reinstall the program.</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Opens the preset browser: every preset applied to the current picture, side by side.</translation>
    </message>
    <message>
        <source>Browser öffnen</source>
        <translation>Open browser</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Search the presets: shows those whose name or keywords contain the text.</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Choose a keyword of the presets to search for.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Click the picture to apply the preset; right-click for reset, save and rename.</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Custom search</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>(no keyword)</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget tavrel</source>
        <translation>&lt;b&gt;Presets&lt;/b&gt;&lt;br&gt;Each picture shows the current photo with one preset. Click a picture to apply its preset. The search line and the keyword box narrow the list. Right-click a picture to reset, save or rename its preset.</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Imported presets:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Presets already present:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Incompatible presets:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Faulty presets:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Presets belonging to add-ons:</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Preset import</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MyPreset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Export preset</translation>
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
        <source>Leere Auswahl</source>
        <translation>Empty selection</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>No presets are currently selected</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Many pictures to compute</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>A great many presets are currently active for the browser. Do you really want to compute them all?</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Preview mode?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Should the gallery be created at preview size?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose destination folder</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Original image</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Cancel computation?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Do you really want to cancel creating the gallery?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>created with</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Tag</source>
        <translation>day</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation>Time elapsed: </translation>
    </message>
    <message>
        <source>Estimated time left: </source>
        <translation>Estimated time left: </translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>An error occurred: view the log or continue</translation>
    </message>
    <message>
        <source>wird ermittelt</source>
        <translation>being determined</translation>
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
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Match the camera display</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>Automatic rotation</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>1st-order B-spline</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>cubic B-spline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cubic</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>sinc filter</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Normal quality</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>High quality</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Ultra quality</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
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
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>reduce noise more strongly in dark images</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>correct hot pixels</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>optimise exposure</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>optimise the colours of dark areas</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Colour space</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB colour space</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB colour space</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB colour space</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Fast quality</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Ultra PLUS quality</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>automatic cropping of aligned images</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>No interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Linear interpolation</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Quadratic interpolation</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Cubic interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>S-curve interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Quadratic S-curve interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Cubic S-curve interpolation</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>correct shift</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>correct camera rotation</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>correct camera zoom</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>correct movement/shear/rotation</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>correct micro-details</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Precision</translation>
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
        <source>Suchradius</source>
        <translation>Search radius</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>use genetic algorithm</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>use local MTB</translation>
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
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show window</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Night shot</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Old vaults and cellars</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Plants and gardens</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macro shot</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Candlelight</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>100 W light bulb</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogen lamp</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morning/evening sun</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Midday sun</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Overcast sky</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blue sky (shade)</translation>
    </message>
    <message>
        <source>RAW-Entwicklung tavrel</source>
        <translation>RAW development – Tavrel</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Image type</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>The kind of scene of the pictures</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Scales the pictures while they are loaded</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Size of the loaded pictures in percent</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Resampling filter used for scaling</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Converts the pictures into the chosen colour space while they are loaded</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Colour space of the loaded pictures</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Applies a white balance to the pictures while they are loaded</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Light source of the scene; &quot;automatic&quot; measures it from the picture</translation>
    </message>
    <message>
        <source>%1K</source>
        <translation>%1K</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Colour temperature in kelvin; click the bar or type a value</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW options</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>How RAW files are decoded</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>Automatic colour normalisation</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Normalises the colours of RAW files automatically</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Matches the brightness of a RAW file to the camera&apos;s embedded preview</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>Automatic optimisation</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimises RAW files automatically while they are decoded</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Rotates the pictures by the orientation stored by the camera</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Reduces the noise of the pictures while they are loaded</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Normal noise reduction</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>High-quality noise reduction</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Best noise reduction, slowest</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Sharp keeps more detail, soft removes more noise</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Darker pictures get stronger noise reduction</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Removes hot pixels</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimises the exposure of the pictures while they are loaded</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Optimises the exposure values of the series</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Optimises the colours of dark areas</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Extract highlight detail</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Recovers detail in the highlights</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>Use original sensor data (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Works with the original sensor data of RAW files</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligns the pictures of a series after loading</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Fast alignment</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Normal alignment</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>High-quality alignment</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Very precise alignment</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Most precise alignment; takes very long</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Size of the bitmaps compared while aligning</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>Bitmap size 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>Bitmap size 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>Bitmap size 6</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Crops the edges that alignment leaves empty</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation that softens alignment artefacts</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrects shifts between the pictures</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrects camera rotation</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corrects camera zoom</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrects movement, shear and rotation in details</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Corrects the finest details</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Precision of the alignment</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>How far the alignment searches, in pixels</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Uses a genetic algorithm for the alignment</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Removes ghosts caused by movement between the pictures</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Removes ghosts region by region</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Strength of the ghost removal</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Sharpness of the ghost removal&apos;s edges</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Reset to default values</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Show this window every time pictures are opened with RAW development</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Continue with these settings</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Warning: long computation time</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>The ultra alignment mode leads to very long computation times.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow tavrel Topic</source>
        <translation>&lt;h3&gt;RAW development&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow tavrel</source>
        <translation>&lt;p&gt;These options apply to every picture or series opened next: white balance (a preset, a click on the colour-temperature bar or a typed temperature) and the output colour space, each while its group is ticked.&lt;/p&gt;&lt;p&gt;The options are kept in &quot;rawdev.ini&quot; of your user folder. The default button restores the default values; Continue applies them and closes the window.&lt;/p&gt;&lt;p&gt;With &quot;Always show window&quot; ticked, opening pictures with RAW development waits until you press Continue.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Unterstützte RAW-Formate</source>
        <translation>Supported RAW formats</translation>
    </message>
    <message>
        <source>Alle Hersteller</source>
        <translation>All manufacturers</translation>
    </message>
    <message>
        <source>Im Browser anzeigen</source>
        <translation>Show in browser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Supported cameras</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Search filter</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Opens the list of shortcuts as a web page in your browser</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Closes the list of keyboard shortcuts</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Image view</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Variants browser</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>[Menu]loadVideoAct</source>
        <translation>Open video</translation>
    </message>
    <message>
        <source>[Menu]saveResultVideoAct</source>
        <translation>Save result video</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Send result image to</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Save restore point</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Load restore point</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Tone mapping/Post-processing</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Reset window layout</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Actual size (100%)</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Lock the magnifier</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Back to the start</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>To the centre</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Choose variant</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Delete variant</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Compress view</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Usage Statistics</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Closes the usage statistics</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Customise Interface Style</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Customise style</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Click or drag to choose the interface colour</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>The chosen interface colour</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>Light design</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Shows the lighter variant of the colours</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>Rounded design</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Gives buttons and frames rounded corners</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Applies the chosen colour and corners to the interface</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Closes the window and keeps the current style</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Vivid</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Dramatic</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Choose a Tone-Mapping Style</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Which HDR style do you prefer?</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Chooses this style as the starting point</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Load this timeline point</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Edit the note of this timeline point</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Delete this timeline point</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>undo entry</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>undo entries</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>available</translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation>Enter note</translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Enter a note:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Delete an undo point</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this undo point?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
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
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Shows this window at every start</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Closes the welcome window</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Not enough memory is available.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>File could not be loaded.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Removing hot pixels</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimising dark areas</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calculating white balance</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calculating noise reduction</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>The image file could not be reloaded</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>The reloaded image file does not have the matching resolution</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Not enough memory is available.</translation>
    </message>
</context>
<context>
    <name>IShellServices</name>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Maske entfernen</source>
        <translation>Remove mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Removes the current selection mask so that the following filters act on the whole image again.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Blend mode with which the filter is laid over the image below, and its opacity.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Limits the filter to a selected area of the image.</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Mask - details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Restricts the following filters to detailed, textured areas of the image.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip MA Maskenstärke</source>
        <translation>How strongly detailed areas are selected.</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Smooth mask</translation>
    </message>
    <message>
        <source>tooltip MA Maskenglättung</source>
        <translation>Smooths the edges of the mask over the given radius.</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Add luminance</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHelligkeit</source>
        <translation>Adds the image brightness to the mask or subtracts it.</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Invert mask</translation>
    </message>
    <message>
        <source>tooltip MA MaskenInvers</source>
        <translation>Inverts the mask so that the opposite areas are selected.</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Show mask</translation>
    </message>
    <message>
        <source>tooltip MA MaskeShow</source>
        <translation>Shows the mask over the image so that you can check the selection.</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Mask - non-details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Restricts the following filters to flat areas of the image with little detail.</translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>Non-details</translation>
    </message>
    <message>
        <source>tooltip MA MaskenstärkeNonDetails</source>
        <translation>How strongly flat areas with little detail are selected.</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Mask - luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Restricts the following filters to areas selected by their brightness.</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip MA MaskenLuminanz</source>
        <translation>Which brightness range is selected, from dark to bright.</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Mask - saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Restricts the following filters to areas selected by their colour saturation.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSättigung</source>
        <translation>Which saturation range is selected, from muted to strong colours.</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Mask - hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Restricts the following filters to areas close to a chosen hue.</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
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
        <source>tooltip MA MaskenToleranz</source>
        <translation>How far a colour may lie from the chosen hue and still be selected.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip MA Farbtonauswahl</source>
        <translation>The hue to select; pick it from the image or choose it.</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Mask - highlights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Restricts the following filters to the highlights of the image.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHighlights</source>
        <translation>How strongly the highlights are selected.</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Mask - midtones</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Restricts the following filters to the midtones of the image.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>tooltip MA MaskenMidtones</source>
        <translation>How strongly the midtones are selected.</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Mask - shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Restricts the following filters to the shadows of the image.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>tooltip MA MaskenShadows</source>
        <translation>How strongly the shadows are selected.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Mask - red share</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Restricts the following filters to areas with a strong red share.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip MA MaskenRotanteil</source>
        <translation>How strongly areas with a high red share are selected.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Mask - green share</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Restricts the following filters to areas with a strong green share.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenGrünanteil</source>
        <translation>How strongly areas with a high green share are selected.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Mask - blue share</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Restricts the following filters to areas with a strong blue share.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenBlauanteil</source>
        <translation>How strongly areas with a high blue share are selected.</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Mask - min/max</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Restricts the following filters to a brightness range between a black point and a white point.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSchwarz</source>
        <translation>Darkest brightness that still belongs to the mask.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>tooltip MA MaskenWeiß</source>
        <translation>Brightest brightness that still belongs to the mask.</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Mask - tone curve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Restricts the following filters by a freely drawn curve over the brightness.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation</source>
        <translation>Curve that sets how strongly each brightness is selected.</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Mask - skin tones</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Restricts the following filters to skin tones.</translation>
    </message>
    <message>
        <source>Hauttöne</source>
        <translation>Skin tones</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>few</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>many</translation>
    </message>
    <message>
        <source>tooltip MA SkinColor Strength</source>
        <translation>How wide a range of skin tones is selected.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Noise reduction luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Removes luminance noise with a patch-based filter that keeps edges and fine detail.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>tooltip Schärfe</source>
        <translation>How much sharpness is kept: lower values keep more detail, higher values smooth more.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>tooltip Qualität</source>
        <translation>Quality of the filter; higher values give better results but take longer.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip Maskierung</source>
        <translation>Curve that sets how strongly the filter acts at each brightness of the image.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Sharpen luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Sharpens the image against a patch-based average, which avoids halos and amplified noise.</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Stärke</source>
        <translation>Strength of the effect.</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Noise reduction (median)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Removes speckles and fine grain with a 3 × 3 median filter.</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Noise reduction (min-max)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Smooths luminance noise while keeping colours and the contrast of edges.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Reduces noise by mixing each pixel with the average of its neighbours of similar brightness.</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Remove colour blotches</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Removes large, blotchy colour noise (colour clouds) from the image.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Radius of the area around each pixel that the filter takes into account.</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Noise reduction (banding)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Smooths out banding and steps in soft gradients.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>tooltip Intensität</source>
        <translation>Intensity of the effect.</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation>Masked noise reduction luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Removes luminance noise with the HD filter only where a detail mask allows, sparing fine detail.</translation>
    </message>
    <message>
        <source>tooltip Details</source>
        <translation>How strongly fine details are taken into account.</translation>
    </message>
    <message>
        <source>tooltip Maske glätten</source>
        <translation>Smooths the edges of the detail mask over the given radius.</translation>
    </message>
    <message>
        <source>tooltip Luminanz addieren</source>
        <translation>Adds the image brightness to the detail mask or subtracts it.</translation>
    </message>
    <message>
        <source>tooltip Maske invertieren</source>
        <translation>Inverts the detail mask so that the filter acts on the opposite areas.</translation>
    </message>
    <message>
        <source>tooltip Maske anzeigen</source>
        <translation>Shows the detail mask over the image so that you can check it.</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Masked sharpen luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Sharpens with the HD filter only where a detail mask allows, sparing flat areas.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Raises the contrast at the finest scale to make the image look crisper.</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Lets dark areas grow into neighbouring bright areas.</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Radius</source>
        <translation>How far the areas grow into their surroundings.</translation>
    </message>
    <message>
        <source>tooltip EH Erode Schärfe</source>
        <translation>Sharpness of the erosion: soft blends gently, sharp gives hard edges.</translation>
    </message>
    <message>
        <source>tooltip EH Erode Maskierung</source>
        <translation>Curve that sets how strongly the erosion acts at each brightness.</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Lets bright areas grow into neighbouring dark areas.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Schärfe</source>
        <translation>Sharpness of the dilation: soft blends gently, sharp gives hard edges.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Maskierung</source>
        <translation>Curve that sets how strongly the dilation acts at each brightness.</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Reduce artefacts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Reduces compression artefacts and banding and finishes with a fine dither.</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Korrektur</source>
        <translation>How strongly compression artefacts are corrected.</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Scatter</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Streuung</source>
        <translation>How widely the correction is spread around each artefact.</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Dither</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Dithering</source>
        <translation>Strength of the fine dither that hides remaining steps.</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Dither (Floyd-Steinberg)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Applies Floyd-Steinberg error-diffusion dithering to hide banding in gradients.</translation>
    </message>
    <message>
        <source>tooltip EH DitherFS Dithering</source>
        <translation>Strength of the error-diffusion dither.</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Edge enhancer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Enhances coarse and fine detail with an edge-preserving filter.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro detail</translation>
    </message>
    <message>
        <source>tooltip Makrodetail</source>
        <translation>Enhances coarse structures.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>tooltip Mikrodetail</source>
        <translation>Enhances fine structures.</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Hue edge enhancer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Enhances coarse and fine detail only in areas of a chosen hue.</translation>
    </message>
    <message>
        <source>tooltip Farbton</source>
        <translation>The colour or hue that the effect uses.</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Noise reduction (iterative)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Reduces noise in several passes over a chosen radius.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>tooltip Iterationen</source>
        <translation>Number of passes; more passes give a stronger effect.</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Sky noise reduction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Smooths noise only in areas of the chosen sky colour and leaves the rest untouched.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Sky colour</translation>
    </message>
    <message>
        <source>tooltip Himmelfarbe</source>
        <translation>The colour of the areas to smooth, usually the sky.</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Shifts the image horizontally and vertically.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Horizontal</source>
        <translation>Horizontal amount of the effect.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>tooltip Vertikal</source>
        <translation>Vertical amount of the effect.</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Scatters the pixels at random within a radius, as if the image were dissolving.</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Randomness</translation>
    </message>
    <message>
        <source>tooltip Zufall</source>
        <translation>Amount of randomness in the effect.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>How strongly the result is smoothed.</translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation>Mirror left-right</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Mirrors one half of the image onto the other along a vertical axis.</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>tooltip Richtung</source>
        <translation>Which side is mirrored onto the other.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip Position</source>
        <translation>Position of the effect in the image; drag the marker to move it.</translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation>Mirror top-bottom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Mirrors one half of the image onto the other along a horizontal axis.</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation>Shrink subject</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Reduces the picture about a chosen centre, leaving a border around it.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation>halved</translation>
    </message>
    <message>
        <source>tooltip Zoom</source>
        <translation>Enlarges or reduces the image.</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>tooltip Zentrum</source>
        <translation>Centre of the effect; drag the marker to move it.</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Correct perspective</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Corrects the vertical and horizontal perspective and zooms about a centre.</translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Straighten horizon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Rotates the image by a few degrees to straighten a tilted horizon.</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Arc minutes</translation>
    </message>
    <message>
        <source>tooltip Bogenminuten</source>
        <translation>Angle of rotation in arc minutes.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Rotates the image freely, with an optional twist that grows towards the edges.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>tooltip Winkel</source>
        <translation>Angle of rotation.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>tooltip Twist</source>
        <translation>Additional twist that grows towards the edges.</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Pulls or pushes the image inside a ring around the centre.</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>attract</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>repel</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip Größe</source>
        <translation>Size of the effect.</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Bulges the image outwards around a chosen position.</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>tooltip Verzerrung</source>
        <translation>Strength of the distortion.</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Twirl</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Twists the image into a swirl inside a disc.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Corrects barrel or pincushion distortion of the lens.</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barrel</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>pincushion</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Manual black/white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Stretches the tonal range between a black point and a white point that you set.</translation>
    </message>
    <message>
        <source>tooltip Schwarzpunkt</source>
        <translation>Brightness that becomes pure black.</translation>
    </message>
    <message>
        <source>tooltip Weißpunkt</source>
        <translation>Brightness that becomes pure white.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Automatic black/white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Stretches the tonal range automatically so that the image uses the full range from black to white.</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Adjust percentiles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Maps the brightness percentiles of shadows, midtones and highlights to the values you set.</translation>
    </message>
    <message>
        <source>tooltip Schatten</source>
        <translation>Adjusts the shadows.</translation>
    </message>
    <message>
        <source>tooltip Mitteltöne</source>
        <translation>Adjusts the midtones.</translation>
    </message>
    <message>
        <source>tooltip Lichter</source>
        <translation>Adjusts the highlights.</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Set exposure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Changes the exposure of the image in EV steps, as if the photograph had been taken brighter or darker.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 EV</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 EV</translation>
    </message>
    <message>
        <source>tooltip Belichtung</source>
        <translation>Changes the exposure.</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Fine-tune</translation>
    </message>
    <message>
        <source>-1 ev</source>
        <translation>-1 EV</translation>
    </message>
    <message>
        <source>1 ev</source>
        <translation>1 EV</translation>
    </message>
    <message>
        <source>tooltip Justieren</source>
        <translation>Fine adjustment of the exposure within one EV.</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normalise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Balances the brightness of shadows and highlights.</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Tone curve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Adjusts the brightness with a freely drawn tone curve while keeping the colours.</translation>
    </message>
    <message>
        <source>tooltip Gradationskurve</source>
        <translation>Tone curve: drag the points to change the brightness of each tone.</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Tone curve (logarithmic)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Adjusts the brightness with a tone curve on a logarithmic scale, for finer control of the shadows.</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Greyscale conversion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Converts the image to black and white with adjustable shares of six colour ranges.</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Red share</translation>
    </message>
    <message>
        <source>tooltip Rotanteil</source>
        <translation>Share of the red tones.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Yellow share</translation>
    </message>
    <message>
        <source>tooltip Gelbanteil</source>
        <translation>Share of the yellow tones.</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Green share</translation>
    </message>
    <message>
        <source>tooltip Grünanteil</source>
        <translation>Share of the green tones.</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Cyan share</translation>
    </message>
    <message>
        <source>tooltip Cyananteil</source>
        <translation>Share of the cyan tones.</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Blue share</translation>
    </message>
    <message>
        <source>tooltip Blauanteil</source>
        <translation>Share of the blue tones.</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Violet share</translation>
    </message>
    <message>
        <source>tooltip Violettanteil</source>
        <translation>Share of the violet tones.</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Adjust highlights/shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Clips and adjusts the highlights and the shadows separately.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Clip highlights</translation>
    </message>
    <message>
        <source>tooltip Lichter abschneiden</source>
        <translation>Brightness above which the highlights are clipped.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Clip shadows</translation>
    </message>
    <message>
        <source>tooltip Schatten abschneiden</source>
        <translation>Brightness below which the shadows are clipped.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Adjust highlights</translation>
    </message>
    <message>
        <source>tooltip Lichter anpassen</source>
        <translation>Brightens or darkens the highlights.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Adjust shadows</translation>
    </message>
    <message>
        <source>tooltip Schatten anpassen</source>
        <translation>Brightens or darkens the shadows.</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Brightness contrast gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Adjusts brightness, contrast and gamma of the image.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip Helligkeit</source>
        <translation>Brightens or darkens the image.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip Kontrast</source>
        <translation>Raises or lowers the contrast.</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>tooltip Gamma Korrektur</source>
        <translation>Brightens or darkens the midtones without changing black and white.</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Recover highlights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Darkens large bright areas to bring back detail in blown highlights.</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Imitates the bleach-bypass film look with higher contrast and muted colours.</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Desaturation</translation>
    </message>
    <message>
        <source>tooltip Entfärbung</source>
        <translation>How strongly the colours are removed.</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Local contour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Strengthens local contours by comparing each pixel with an edge-aware average of its surroundings.</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>light</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Raises contrast softly by comparing the image with a strongly blurred copy.</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Brings out detail softly against a blurred copy of the image.</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Edge light distribution</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Brightens or darkens the image softly towards each of its four edges.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>tooltip Links</source>
        <translation>Brightens or darkens the image towards the left edge.</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>tooltip Rechts</source>
        <translation>Brightens or darkens the image towards the right edge.</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>tooltip Oben</source>
        <translation>Brightens or darkens the image towards the top edge.</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>tooltip Unten</source>
        <translation>Brightens or darkens the image towards the bottom edge.</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Veiling glare</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Removes the veil of stray light and haze by raising local contrast.</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Local contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Raises or lowers the contrast of each pixel against an edge-aware average of its surroundings.</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Local contrast (mask)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Local contrast with an adjustable detail mask that decides where the effect acts.</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Light tuner</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Relights the image as a relief from a light direction that you choose.</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Light sharpness</translation>
    </message>
    <message>
        <source>tooltip Lichtschärfe</source>
        <translation>How sharply the light falls on the relief.</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>Manual RGB point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Sets the black and white points of the red, green and blue channels separately.</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Dark red</translation>
    </message>
    <message>
        <source>tooltip Dunkelrot</source>
        <translation>Black point of the red channel.</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Light red</translation>
    </message>
    <message>
        <source>tooltip Hellrot</source>
        <translation>White point of the red channel.</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Dark green</translation>
    </message>
    <message>
        <source>tooltip Dunkelgrün</source>
        <translation>Black point of the green channel.</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Light green</translation>
    </message>
    <message>
        <source>tooltip Hellgrün</source>
        <translation>White point of the green channel.</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Dark blue</translation>
    </message>
    <message>
        <source>tooltip Dunkelblau</source>
        <translation>Black point of the blue channel.</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Light blue</translation>
    </message>
    <message>
        <source>tooltip Hellblau</source>
        <translation>White point of the blue channel.</translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation>Normalise (RGB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Balances shadows and highlights separately for each colour channel.</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Shadows red</translation>
    </message>
    <message>
        <source>tooltip Schatten rot</source>
        <translation>Balances the shadows of the red channel.</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Highlights red</translation>
    </message>
    <message>
        <source>tooltip Lichter rot</source>
        <translation>Balances the highlights of the red channel.</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Shadows green</translation>
    </message>
    <message>
        <source>tooltip Schatten grün</source>
        <translation>Balances the shadows of the green channel.</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Highlights green</translation>
    </message>
    <message>
        <source>tooltip Lichter grün</source>
        <translation>Balances the highlights of the green channel.</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Shadows blue</translation>
    </message>
    <message>
        <source>tooltip Schatten blau</source>
        <translation>Balances the shadows of the blue channel.</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Highlights blue</translation>
    </message>
    <message>
        <source>tooltip Lichter blau</source>
        <translation>Balances the highlights of the blue channel.</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Colour channel curves</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Adjusts the red, green and blue channels each with its own tone curve.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip Rot</source>
        <translation>Setting for the red channel or the red tones.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip Grün</source>
        <translation>Setting for the green channel or the green tones.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip Blau</source>
        <translation>Setting for the blue channel or the blue tones.</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation>Colour channel curves (logarithmic)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Adjusts each colour channel with its own tone curve on a logarithmic scale.</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Places a coloured filter over the image, as in front of the lens.</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Colour intensity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Raises or lowers the saturation of all colours.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Raises the saturation of weak colours more than that of strong ones.</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Dynamik</source>
        <translation>Raises or lowers the vibrance of the colours.</translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation>Vibrance (smart)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance</source>
        <translation>Raises the vibrance of weak colours while protecting skin tones and strong colours.</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Colour highlights/shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Raises or lowers the colourfulness of the highlights and of the shadows separately.</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Tint highlights</translation>
    </message>
    <message>
        <source>tooltip Lichter färben</source>
        <translation>Colourfulness of the highlights.</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Tint shadows</translation>
    </message>
    <message>
        <source>tooltip Schatten färben</source>
        <translation>Colourfulness of the shadows.</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Blend in original</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Blends the unedited original image back over the result.</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Mix in colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Mixes a chosen colour into the whole image.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Makes the image warmer or cooler by setting a colour temperature in kelvin.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>1000 K</source>
        <translation>1000 K</translation>
    </message>
    <message>
        <source>14500 K</source>
        <translation>14500 K</translation>
    </message>
    <message>
        <source>tooltip Temperatur</source>
        <translation>Colour temperature of the light in kelvin, from cold to warm.</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>RGB transformation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Sets black point, gamma and white point for each colour channel.</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>tooltip Gamma</source>
        <translation>Gamma of the colour channel.</translation>
    </message>
    <message>
        <source>gewogene Farbkanäle</source>
        <translation>Weighted colour channels</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Spreads each colour channel according to its weight in the image.</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>tooltip Spreizung</source>
        <translation>How strongly the colour channel is spread.</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Hue saturation exposure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Turns the hue and changes saturation and exposure of the whole image.</translation>
    </message>
    <message>
        <source>tooltip Sättigung</source>
        <translation>Raises or lowers the saturation.</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Correct hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Changes hue, saturation and exposure only of colours close to a chosen hue.</translation>
    </message>
    <message>
        <source>tooltip Toleranz</source>
        <translation>How far a colour may lie from the chosen hue and still be changed.</translation>
    </message>
    <message>
        <source>Farbtonauswahl</source>
        <translation>Hue selection</translation>
    </message>
    <message>
        <source>tooltip Farbtonauswahl</source>
        <translation>The hue to change; pick it from the image or choose it.</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Inverts the image into its negative.</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Sepia toning</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Tones the image in sepia or another chosen colour.</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Colour channel gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Applies a separate gamma to each colour channel.</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>less</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>more</translation>
    </message>
    <message>
        <source>tooltip Gamma Rotanteil</source>
        <translation>Gamma of the red channel.</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <source>tooltip Gamma Grünanteil</source>
        <translation>Gamma of the green channel.</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <source>tooltip Gamma Blauanteil</source>
        <translation>Gamma of the blue channel.</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Raises or lowers the saturation of eight colour families separately.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Orange</source>
        <translation>Saturation of the orange tones.</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>tooltip Gelb</source>
        <translation>Amount for the yellow tones.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>tooltip Himmelblau</source>
        <translation>Amount for the sky-blue tones.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>tooltip Königsblau</source>
        <translation>Saturation of the royal-blue tones.</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>tooltip Lila</source>
        <translation>Saturation of the purple tones.</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>tooltip Magenta</source>
        <translation>Saturation of the magenta tones.</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Shifts the colours between cyan and red, magenta and green, and yellow and blue.</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-red</translation>
    </message>
    <message>
        <source>tooltip Cyan-Rot</source>
        <translation>Shifts the colours between cyan and red.</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-green</translation>
    </message>
    <message>
        <source>tooltip Magenta-Grün</source>
        <translation>Shifts the colours between magenta and green.</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Yellow-blue</translation>
    </message>
    <message>
        <source>tooltip Gelb-Blau</source>
        <translation>Shifts the colours between yellow and blue.</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Channel mixer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Mixes pairs of colour channels into each other.</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Red-green</translation>
    </message>
    <message>
        <source>tooltip Rot-Grün</source>
        <translation>Mixes the red and green channels.</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Red-blue</translation>
    </message>
    <message>
        <source>tooltip Rot-Blau</source>
        <translation>Mixes the red and blue channels.</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Green-blue</translation>
    </message>
    <message>
        <source>tooltip Grün-Blau</source>
        <translation>Mixes the green and blue channels.</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Manual white balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Removes a colour cast by making a picked colour neutral grey.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>tooltip Farbe</source>
        <translation>The colour used by the effect, or how strongly colour is kept.</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>Grey ink</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Bleaches the image towards white, weighted by its brightness.</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Bleaching</translation>
    </message>
    <message>
        <source>tooltip Bleichung</source>
        <translation>How strongly the image is bleached towards white.</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Red eyes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Removes red eyes caused by the flash.</translation>
    </message>
    <message>
        <source>tooltip Korrektur</source>
        <translation>Strength of the correction.</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Colour contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Raises the local contrast of the colours against their surroundings.</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>Automatic local white balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Removes local colour casts from each area of the image automatically.</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Adjust hues</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Turns the hue of six colour families separately.</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>rotate left</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>rotate right</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip Cyan</source>
        <translation>Amount for the cyan tones.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Violett</source>
        <translation>Amount for the violet tones.</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Expose hues</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Brightens or darkens six colour families separately.</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Photo reflector</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Adds light of a chosen colour from a chosen direction, like a reflector.</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>C64 colours</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Reduces the image to a fixed 16-colour palette in coarse cells, like an early home computer.</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>coarse</translation>
    </message>
    <message>
        <source>tooltip CO C64 Raster</source>
        <translation>Size of the pixel cells.</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Time of day</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Re-lights the picture for a chosen hour of the day.</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time of day</translation>
    </message>
    <message>
        <source>0 Uhr</source>
        <translation>0:00</translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation>24:00</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Uhrzeit</source>
        <translation>Hour of the day whose light the picture takes on.</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Maskierung</source>
        <translation>Curve that sets how strongly the new light acts at each brightness.</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Moves the colours of the picture to a chosen day of the year.</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>December</translation>
    </message>
    <message>
        <source>tooltip CO Jahreszeit Tag</source>
        <translation>Day of the year whose colours the picture takes on.</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Correct chromatic aberration</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Removes coloured fringes beside edges while keeping the brightness structure.</translation>
    </message>
    <message>
        <source>tooltip CO CA Radius</source>
        <translation>Size of the neighbourhood in which colour fringes are looked for.</translation>
    </message>
    <message>
        <source>tooltip CO CA Schärfe</source>
        <translation>How strongly colour fringes are removed.</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Hue blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Smooths only the areas of a chosen hue while keeping edges.</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Image bloom</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Lets the bright areas of the image glow in a light of the chosen colour temperature.</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation>Neon glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Makes areas of a chosen colour glow like neon tubes.</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>tooltip Weichheit</source>
        <translation>Softness of the glow.</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>tooltip Abdunkeln</source>
        <translation>How strongly the image under the glow is darkened.</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Intense glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Lets the bright colour areas glow intensely.</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>tooltip Leuchten</source>
        <translation>Strength of the glow.</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Gaussian blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Blurs the whole image evenly.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Lays a soft glow over a darkened copy of the image.</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Colour channel blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Blurs the red, green and blue channels by separate amounts.</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Edge-preserving blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Smooths the image while keeping its edges sharp.</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Kirlian glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Adds glowing streaks along the contours, like Kirlian photography.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glättung</source>
        <translation>How strongly the picture is smoothed before the glow is drawn.</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>short</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Länge</source>
        <translation>Length of the glowing streaks.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glow</source>
        <translation>Brightness of the glow.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Bild</source>
        <translation>How much of the original picture stays visible.</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Basis</source>
        <translation>Brightness of the base under the glow.</translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation>Cohesion</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Kohäsion</source>
        <translation>How closely the streaks follow the contours.</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Turbulence</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Unruhe</source>
        <translation>Turbulence of the streaks.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Farbton</source>
        <translation>Colour towards which the glow shifts.</translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation>Kirlian blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Smears the image softly along its own contours.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Glättung</source>
        <translation>How strongly the picture is smoothed.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Länge</source>
        <translation>Length of the smearing along the contours.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Kohäsion</source>
        <translation>How closely the smearing follows the contours.</translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation>Liquify</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Smears the image along its contours and upwards, so that it seems to melt.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Glättung</source>
        <translation>How strongly the picture is smoothed.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Länge</source>
        <translation>How far the picture melts.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Kohäsion</source>
        <translation>How closely the melting follows the contours.</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Streaks the image towards a chosen centre like a zoom burst.</translation>
    </message>
    <message>
        <source>tooltip Länge</source>
        <translation>Length of the rays.</translation>
    </message>
    <message>
        <source>matt</source>
        <translation>matt</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflection</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Turns the part of the image below a horizon into a water reflection of the part above.</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Intensität</source>
        <translation>Strength of the reflection.</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Winkel</source>
        <translation>Viewing angle of the water surface, from 1:1 to flat.</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Refraction</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Brechung</source>
        <translation>Strength of the waves on the water.</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Horizont</source>
        <translation>Horizon at which the image is reflected; drag the marker to set it.</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Brush drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Paints the image with flat dabs of colour.</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>tooltip AR Painting Pinsel</source>
        <translation>Size of the brush dabs.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Schärfe</source>
        <translation>How finely colours are told apart, from fine to coarse.</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Reduce motion blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Reduces motion blur along a drawn direction by sharpening against the directional average.</translation>
    </message>
    <message>
        <source>tooltip LE Bewegung Richtung</source>
        <translation>Direction and length of the motion; drag the ends of the line.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Darkens, brightens or tints the image towards its edges around a chosen centre.</translation>
    </message>
    <message>
        <source>tooltip LE Vignette Intensität</source>
        <translation>Darkens (left) or brightens (right) the image towards its edges.</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>tooltip LE Vignette Schärfe</source>
        <translation>How abruptly the vignette falls off from the centre towards the edges.</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>tooltip LE Seitenverhältnis</source>
        <translation>Shape of the effect: a circle, or an ellipse that follows the sides of the image.</translation>
    </message>
    <message>
        <source>tooltip LE Vignette Farbton</source>
        <translation>Colour that tints the edge zone; white or any grey leaves the colours unchanged.</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Brightness gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Brightens or darkens the image increasingly with the distance from a line, like a graduated filter.</translation>
    </message>
    <message>
        <source>tooltip LE Verlauf Helligkeit</source>
        <translation>Brightness applied away from the line: darker to the left, brighter to the right.</translation>
    </message>
    <message>
        <source>tooltip LE Verlauf Weichheit</source>
        <translation>How softly the effect grows with the distance from the line.</translation>
    </message>
    <message>
        <source>tooltip LE Verlauf Position</source>
        <translation>The line where the image stays unchanged; drag its ends to move it.</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Colour gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Tints the image with a colour that grows with the distance from a line.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>tooltip LE Verlauf Breite</source>
        <translation>How quickly the tint grows with the distance from the line.</translation>
    </message>
    <message>
        <source>tooltip LE Verlauf Intensität</source>
        <translation>How much of the original brightness is kept under the tint.</translation>
    </message>
    <message>
        <source>tooltip LE Verlauf Farbton</source>
        <translation>Colour of the gradient away from the line.</translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation>Directional blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Blurs the image along a drawn direction, as if the camera had moved, with an optional glow.</translation>
    </message>
    <message>
        <source>tooltip LE Bewegung Leuchten</source>
        <translation>Adds a glow to the blurred image: matt to the left, glowing to the right.</translation>
    </message>
    <message>
        <source>horizontale Weichzeichnung</source>
        <translation>Horizontal blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Blurs the image along its rows, with an optional glow.</translation>
    </message>
    <message>
        <source>tooltip LE Bewegung Länge</source>
        <translation>Length of the blur; drag the ends of the line.</translation>
    </message>
    <message>
        <source>vertikale Weichzeichnung</source>
        <translation>Vertical blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Blurs the image along its columns, with an optional glow.</translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation>Radial blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Blurs the image in a turn about its centre.</translation>
    </message>
    <message>
        <source>tooltip LE Kreis Länge</source>
        <translation>Length of the blur around the centre of the image.</translation>
    </message>
    <message>
        <source>tooltip LE Kreis Winkel</source>
        <translation>Angle and direction of the turn about the centre.</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Keeps a sharp zone around a chosen centre and blurs the picture outside it, preserving edges.</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>tooltip LE Fokus Weichzeichnung</source>
        <translation>Strength of the blur outside the sharp zone.</translation>
    </message>
    <message>
        <source>tooltip LE Fokus Radius</source>
        <translation>Size of the sharp zone around the centre.</translation>
    </message>
    <message>
        <source>tooltip LE Fokus Zentrum</source>
        <translation>Centre of the sharp zone.</translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation>Light bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Shaped out-of-focus blur laid over the picture as light: highlights turn into glowing light spots of the chosen shape.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>tooltip LE Bokeh Typ</source>
        <translation>Shape of the aperture that forms the out-of-focus light spots.</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Blur amount</translation>
    </message>
    <message>
        <source>tooltip LE Bokeh Unschärfe</source>
        <translation>Size of the blur and of the light spots.</translation>
    </message>
    <message>
        <source>tooltip LE Bokeh Winkel</source>
        <translation>Rotation of the aperture shape.</translation>
    </message>
    <message>
        <source>tooltip LE Bokeh Leuchten</source>
        <translation>How strongly bright areas dominate the blur and glow.</translation>
    </message>
    <message>
        <source>tooltip LE Bokeh Sättigung</source>
        <translation>Colour saturation of the blurred picture.</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>tooltip LE Bokeh Präzision</source>
        <translation>Resolution at which the blur is computed: finer is more exact but slower.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Add grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Adds fine monochrome film grain, weighted by brightness; the same on every run for a still image.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip GR Körnung</source>
        <translation>Strength of the added grain.</translation>
    </message>
    <message>
        <source>tooltip GR Glättung</source>
        <translation>Softens the grain: higher values give larger, softer grain clumps.</translation>
    </message>
    <message>
        <source>tooltip GR Maskierung</source>
        <translation>Strength of the grain depending on the brightness of the image: from the shadows on the left to the highlights on the right.</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Fractal grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Fractal grain built up over many scales, from fine to clumpy, weighted by brightness.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip GR ISO</source>
        <translation>Film speed: higher ISO values give stronger grain.</translation>
    </message>
    <message>
        <source>tooltip GR Zufall</source>
        <translation>Chooses another, reproducible grain pattern of the same character.</translation>
    </message>
    <message>
        <source>tooltip GR Iterationen</source>
        <translation>Number of resolution levels the grain is built from: more levels give a finer, more natural structure.</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analog grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Analog grain stamped from real grain shapes in several layers, with a tint per channel.</translation>
    </message>
    <message>
        <source>tooltip GR Typ</source>
        <translation>Shape of the grain, from fine to coarse silver-halide crystals.</translation>
    </message>
    <message>
        <source>tooltip GR Größe</source>
        <translation>Size of the grain particles.</translation>
    </message>
    <message>
        <source>tooltip GR Farbton</source>
        <translation>Colour of the grain: each channel is grained in proportion to its share of the colour.</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>White correction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Corrects brightness and colour cast of the highlights and shadows separately, around the picture&apos;s median brightness.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>tooltip Weiß</source>
        <translation>Darkens (left) or brightens (right) the highlights.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>tooltip Schwarz</source>
        <translation>Darkens (left) or brightens (right) the shadows.</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Weighted black/white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Stretches the tonal range symmetrically: black and white points move in together.</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Reduce haze</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Removes haze: stretches the tonal range, calms the highlights and adds local contrast.</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Histogram equalisation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Moves the tone curve towards the picture&apos;s cumulative histogram, spreading the tones more evenly.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Darkens (left) or brightens (right) the picture with a curve that spares the deepest shadows and brightest highlights.</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>tooltip Kompression</source>
        <translation>Compresses the tones towards the middle as the intensity moves away from its centre.</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polarising filter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Like a polarising filter: deeper colours, richer local contrast and calmer highlights.</translation>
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
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Loading images</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Image alignment</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Creating exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporting exposure series</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Preparing to print</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Saving project</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Loading project</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analysing exposure series</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Significance check</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Removing insignificant images...</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Cleaning up undo data</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web animation</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Saving image</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Saving depth map</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Loading system textures...</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Recalculating</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Stacking Image Sequence</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Saving stacked image...</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Saving mask</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch Processing</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Creating Texture</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Saving Texture Database</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Loading Texture Database</translation>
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
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>megapixels/second</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Program starts</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Loading &amp; Saving</translation>
    </message>
    <message>
        <source>Videos eingeladen</source>
        <translation>Videos loaded</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Result images saved</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Existing projects opened</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>New projects created</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Largest image loaded (megapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Images handed to external programs</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Restore points saved</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Restore points loaded</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Single images loaded by drag &amp; drop</translation>
    </message>
    <message>
        <source>Videos per Drag &amp; Drop geladen</source>
        <translation>Videos loaded by drag &amp; drop</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projects loaded by drag &amp; drop</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Folders loaded by drag &amp; drop</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Add-ons imported</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Add-ons removed</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-processing &amp; Presets</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Longest calculation (seconds)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Presets created</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Presets deleted</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Presets renamed</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Module usage</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF information opened</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogram opened</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Compare window opened</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Clipped-pixel display viewed</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Options opened</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark opened</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Help opened</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Homepage visited</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>About window shown</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Window layout reset</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Extra functions</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Exposure series flipped horizontally</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Exposure series flipped vertically</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Exposure series rotated left</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Exposure series rotated right</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Tavrel Kestrova Projektdatei</source>
        <translation>Tavrel Kestrova project file</translation>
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
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Creating gallery</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Creating preview images</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC to cancel</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Please wait a moment</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>remaining calculation time</translation>
    </message>
</context>
</TS>
