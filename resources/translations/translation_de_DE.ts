<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation>Strukturbeleuchtung</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Details extrahieren</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Farbtöne</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Skizze</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Ihr Ergebnis</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Punkte</translation>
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
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>Nicht wählbare Farben weiß</source>
        <translation>Nicht wählbare Farben weiß</translation>
    </message>
    <message>
        <source>Markierungsfarbe</source>
        <translation>Markierungsfarbe</translation>
    </message>
    <message>
        <source>Farbauswahl abbrechen</source>
        <translation>Farbauswahl abbrechen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Farbmodul</source>
        <translation>Farbmodul</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Compare Window</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Senkrechte Trennlinie: vorher links, nachher rechts</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Waagerechte Trennlinie: vorher oben, nachher unten</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonale Trennlinie, von links unten nach rechts oben</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonale Trennlinie, von links oben nach rechts unten</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Seiten tauschen: das Nachher-Bild auf der anderen Seite der Linie zeigen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Tonwerte markieren: die mit den zwei Helligkeitsmarken gewählten Pixel schraffieren</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Markierungsart: Tonwerte nahe den Marken, zwischen ihnen oder außerhalb</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Die zwei Marken ziehen, um die Helligkeitswerte zu wählen; Doppelklick auf eine Marke setzt sie zurück</translation>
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
        <translation>Zuschneiderahmen und Untertitel zurücksetzen</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Bild mit diesem Ausschnitt und Untertitel speichern</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Alle Belichtungen der Reihe auf den Rahmen zuschneiden</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Fenster schließen, ohne zu speichern</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Fenster schließen, ohne die Reihe zuzuschneiden</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Texteingabe</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Untertitel, der in das Bild geschrieben wird (höchstens 1000 Zeichen)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Untertitel auf einen halbtransparenten grauen Kasten setzen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Kleiner Untertitel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Mittlerer Untertitel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Großer Untertitel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Untertitel am unteren Rand des Ausschnitts</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Untertitel am oberen Rand des Ausschnitts</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Größe des Ausschnitts in Pixeln des Bildes in voller Größe</translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Belichtungsreihe zuschneiden</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation>%1 x %2  Pixel  (%3 Megapixel)</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Die geladene Bilddatei hat nicht die passene Auflösung.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Die geladene Bilddatei hat eine zu geringe Auflösung.</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>wurde erfolgreich ausgerichtet</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>erreichte keine Verbesserung</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>benötigt keine Ausrichtung</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>enthält zu wenig Information</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>enthält einen Leerzeiger</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>nicht genug freier Speicher verfügbar</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Berechne Bildausrichtung</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Masterbild wird temporär umbelichtet</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>wird temporär umbelichtet</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Berechne Rotate-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Berechne Verschiebungs-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Berechne Zoom-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Berechne Detail-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Berechne Mikrodetail-Bildausrichtung</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Unnötige Bereiche werden entfernt</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Masterbild wird wieder hergestellt</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Erstelle Preview Belichtungsreihe</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Berechne HDR-Bild</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Erzeuge Gewichtungsmaps</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusioniere Belichtungsreihe</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR-Berechnung abgeschlossen</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Berechne Belichtungsreihen Optimierung</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Belichtungen werden ermittelt</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Belichtungsreihen Optimierung abgeschlossen</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Ermittle Geisterbilder</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Glätte Geisterbildbereiche</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Bild wird vorbereitet</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Es konnten nicht alle Bilder geladen werden.</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Speichere Projektdatei.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Belichtungsreihenbild wird komprimiert</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Bitte Geduld</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Eine Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projekt gespeichert</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Lade Projektdatei.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Projekt konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Belichtungsreihenbild wird dekomprimiert</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Erzeuge Previewbilder</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Erzeuge synthetische Bilder</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projekt geladen</translation>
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
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Elf</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Welches Verfahren soll verwendet werden?</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Belichtung (EV)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma Korrektur</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Belichtungsreihenanalyse</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Unscharfe Bilder deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Methode auswählen?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Gewichtsbasiert</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Inhaltsbasiert</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Ungenutztes Bild entfernen?</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Ungenutzte Bilder entfernen?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Reduzierte Bildasequenz laden?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Wollen Sie die reduzierte Bildsequenz erneut einladen?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Neu Laden</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Nicht neu laden</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Bilder mit Belichtungsproblemen deaktivieren</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Bildsequenz stapeln</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Welche Art von Bildern wollen Sie stapeln?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Biasframes</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Darkframes</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flatframes</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Lightframes</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Automatischer Kantenangleich</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>

StencilCopy: Die Nahtstellen werden mit kreisförmigen Stempeln aus den am besten passenden Stellen des Bildes überdeckt.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>

Radial: Das Bild wird zur Mitte hin mit einer um die halbe Größe verschobenen Kopie überblendet.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>

Symmetrie: Jede Bildhälfte wird zu den Rändern hin mit ihrem Spiegelbild überblendet.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>

Kein Kantenangleich: Das Bild wird nur auf 1024 x 1024 Pixel gestreckt.</translation>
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
        <translation>Symmetrie</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>Kein Kantenangleich</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Strukturgröße</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Welche Art von Strukturen wollen Sie angleichen?</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

Sehr feine Strukturen: kleine Stempel für feinkörnige Texturen wie Sand oder Papier.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>

Feine Strukturen: mittlere Stempel für Texturen wie Stoff oder Rinde.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>

Grobe Strukturen: große Stempel für Texturen wie Steine oder Wolken.</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>sehr feine Strukturen</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>feine Strukturen</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>grobe Strukturen</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Helligkeitsangleich</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

Der Helligkeitsangleich gleicht große helle und dunkle Bereiche aus, damit sich die Kacheln der Textur nicht als Muster abzeichnen.</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Helligkeit angleichen</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>nicht angleichen</translation>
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
        <translation>Alle Geometrien dieses Operators löschen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Einen Bereich hinzufügen, in dem der Operator wirkt</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Einen Bereich hinzufügen, den der Operator unverändert lässt</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Den gewählten Bereich zwischen hinzufügend und ausschließend umschalten</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Den gewählten Bereich in die Bildmitte duplizieren</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Den gewählten Bereich löschen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Alle Bereiche zwischen hinzufügend und ausschließend umschalten</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Keine Überlagerung der Bereiche zeigen (Rechtsklick auf einen gewählten Anzeigeknopf für die Stärke)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Nur den Bereich unter dem Mauszeiger oder in Bearbeitung überlagern (Rechtsklick für die Stärke)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Alle Bereiche überlagern (Rechtsklick für die Stärke)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Den nächsten Bereich wählen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Den vorigen Bereich wählen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Fenster schließen; die Bereiche bleiben wie bearbeitet</translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation>Darstellung stark</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Darstellung normal</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Darstellung schwach</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Form des gewählten Bereichs: von der Raute über die Ellipse bis zum Rechteck</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Rand des gewählten Bereichs: weicher Übergang oder harte Kante</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Gering</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Wie stark der gewählte Bereich an der Wirkung des Operators teilhat</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometrie-Editor</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Sollen alle Geometrien wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Lade Bild</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Prüfe Datei</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Datei ist kein Bild</translation>
    </message>
</context>
<context>
    <name>CMovieHandling</name>
    <message>
        <source>Videobearbeitung</source>
        <translation>Videobearbeitung</translation>
    </message>
    <message>
        <source>Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich fortfahren?</source>
        <translation>Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich fortfahren?</translation>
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
        <source>MovieHandling Processing Video File</source>
        <translation>Videodatei wird bearbeitet</translation>
    </message>
    <message>
        <source>Soll die Videobearbeitung wirklich abgebrochen werden?</source>
        <translation>Soll die Videobearbeitung wirklich abgebrochen werden?</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Video)</source>
        <translation>Videodatei wird bearbeitet (Video)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Converting)</source>
        <translation>Videodatei wird bearbeitet (Konvertierung)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Audio)</source>
        <translation>Videodatei wird bearbeitet (Audio)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Finalisation)</source>
        <translation>Videodatei wird bearbeitet (Abschluss)</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW-Modul</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Automatisch einpassen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Passt das korrigierte Bild automatisch so ein, dass keine leeren Ränder entstehen.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-Grad Panorama-Modus</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Behandelt das Bild als 360-Grad-Panorama, dessen linker und rechter Rand aneinander anschließen.</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Ein neutrales Grau in der Vorschau aufnehmen und den Weißabgleich danach einstellen.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Die drei Kanäle des Weißabgleichs auf die Werte der letzten Zurücksetzung oder des Profils zurückstellen.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Setzt diesen Bereich auf seine Standardwerte zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>Für diesen Bereich gibt es keine Vorgaben.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Vorgaben dieses Bereichs: Wählen Sie eine, um ihre Werte zu übernehmen.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Bereich zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</translation>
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
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Bereich Eigene Einstellungen überschreiben</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Masterbild</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Legt ein Raster über die Vorschau, um das Bild auszurichten.</translation>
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
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Abstand der Rasterlinien.</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Deckkraft der Rasterlinien.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Entrauschen / Schärfen</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Verzeichnung</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Chromatische Adaption</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Bildrauschen</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Bildschärfe</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Weißkorrektur</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Schwarzkorrektur</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>EV-Wert</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Helligkeit &amp; Kontrast</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Schatten &amp; Licht</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Farbfehlerkorrektur</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Farb FX</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Farbkanäle</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Objektiv-Verzeichnung</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizont &amp; Perspektive</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Trapez-Korrektur</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Aspekt-Ratio</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Bildrettung</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Spezial-Effekte</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Verläufe</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Farbe unter dem Mauszeiger als Rot, Grün und Blau.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Farbe unter dem Mauszeiger als Farbton, Sättigung und Helligkeit.</translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Aufnahmedaten</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation>ISO-Empfindlichkeit</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation>Auflösung: %1x%2 Pixel (%3 MP)</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Übernimmt die RAW-Einstellungen für die Serie und schließt das Fenster.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Schließt das Fenster, ohne die geänderten RAW-Einstellungen zu übernehmen.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Optionen</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Vergrößert die Vorschau. Mit gedrückter linker Maustaste wird das vergrößerte Bild verschoben; mit gedrückter rechter Maustaste wird das unentwickelte Bild gezeigt.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Hellt die Vorschau nur für die Anzeige auf oder dunkelt sie ab. Das entwickelte Bild bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</translation>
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
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Ein Benutzerprofil mit den Standardwerten hinzufügen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Alle Einstellungen auf Standardwerte zurücksetzen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Alle Einstellungen auf die im Profil gespeicherten Werte zurücksetzen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Kamera- und Benutzerprofile. Rechtsklick auf einen Eintrag der geöffneten Liste zum Auswählen, Umbenennen oder Löschen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Die aktuellen Einstellungen im gewählten Profil speichern.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Das Profil der Kamera des Bildes auswählen.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden.</source>
        <translation>Das Profil konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profile (%1):</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Sollen die Einstellungen gespeichert werden?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Soll das Profil gespeichert werden?</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>Es können keine weiteren User Profile hinzugefügt werden.</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>User Profil hinzufügen</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben sie einen Namen:</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>Mein Profil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Umbennen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Profil umbennen</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Soll das Profil wirklich gelöscht werden?</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Eine Linie entlang des Horizonts oder einer senkrechten Kante in der Vorschau ziehen, um das Bild gerade auszurichten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Zeigt beim Ausrichten den Drehkreis in der Vorschau.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Alle Kategorien anzeigen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Nur die Kategorie %1 anzeigen.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>kalt</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Farbtemperatur des Weißabgleichs in Kelvin: kleinere Werte machen das Bild kühler, größere wärmer.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>hoch </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Genauigkeit der Rauschminderung: höhere Qualität wirkt gründlicher, rechnet aber länger.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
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
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Stärke der Rauschminderung für das Helligkeitsrauschen.</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Farbrauschen</translation>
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
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Mindert das Farbrauschen, die bunten Pixel in dunklen und gleichmäßigen Flächen.</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Farbwolken</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Entfernt großflächige Farbflecken, wie sie bei hohen ISO-Werten entstehen.</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Mindert Streifen (Banding), die der Sensor in Zeilen oder Spalten erzeugt.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rau</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>glatt</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Glättet verbliebenes Rauschen in gleichmäßigen Flächen.</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hotpixel</translation>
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
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Entfernt einzelne überhelle Pixel (Hotpixel) des Sensors.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Stärke der Nachschärfung des entwickelten Bildes.</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rot</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Verschiebt die Farbbalance des ganzen Bildes zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Grün</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Verschiebt die Farbbalance des ganzen Bildes zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Gelb/Blau</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Verschiebt die Farbbalance des ganzen Bildes zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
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
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Macht die hellen Bildbereiche dunkler oder heller.</translation>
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
        <translation>Verschiebt die Farbe der hellen Bildbereiche zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Verschiebt die Farbe der hellen Bildbereiche zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Verschiebt die Farbe der hellen Bildbereiche zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Macht die dunklen Bildbereiche dunkler oder heller.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Verschiebt die Farbe der dunklen Bildbereiche zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Verschiebt die Farbe der dunklen Bildbereiche zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Verschiebt die Farbe der dunklen Bildbereiche zwischen Gelb und Blau.</translation>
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
        <translation>Korrigiert die Belichtung in ganzen Blendenstufen (EV).</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>EV Feinheit</translation>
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
        <translation>Feinkorrektur der Belichtung um bis zu eine Blendenstufe.</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillianz</translation>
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
        <translation>Verleiht dem Bild mehr Brillanz und Tiefe.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Macht die Mitteltöne dunkler oder heller, ohne Schwarz und Weiß zu verschieben.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Hellt dunkle Bildbereiche abhängig vom Bildinhalt auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Verringert oder erhöht den Kontrast des Bildes.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>dunkler</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>heller</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Macht die Schatten dunkler oder heller.</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Schatten normalisieren</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Gleicht zu dunkle Schatten an die übrigen Bildbereiche an.</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Lichter normalisieren</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Gleicht zu helle Lichter an die übrigen Bildbereiche an.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Macht die Lichter dunkler oder heller.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Weicher Kontrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Weiche Kontraststeigerung, die Lichter und Schatten schont.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Legt fest, ab welcher Helligkeit das Bild schwarz wird.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Legt fest, ab welcher Helligkeit das Bild weiß wird.</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Klarheit</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Verstärkt oder mildert die Kontraste mittelgroßer Strukturen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Anteil der Klarheit in den Schatten.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Anteil der Klarheit in den Mitteltönen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Anteil der Klarheit in den Lichtern.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Verstärkt oder mildert feinste Strukturen des Bildes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Anteil der Mikrodetails in den Schatten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Anteil der Mikrodetails in den Mitteltönen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Anteil der Mikrodetails in den Lichtern.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>details</source>
        <translation>details</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Zeichnet das Bild weicher oder betont seine Details.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Beugung Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Korrigiert grüne und magentafarbene Farbsäume an Kanten.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Beugung Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Korrigiert blaue und gelbe Farbsäume an Kanten.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Beugung Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Korrigiert rote und cyanfarbene Farbsäume an Kanten.</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberrationsk.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Entfernt chromatische Aberrationen, die das Objektiv verursacht.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Verstärkt schwach gesättigte Farben mehr als kräftige.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Leuchtkraft</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Sättigung aller Farben des Bildes.</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>farblos</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>farbig</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Sättigung der Farben in den Schatten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Sättigung der Farben in den Lichtern.</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastell</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Gibt den Farben einen zarten Pastellton.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleichen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Entsättigter, kontrastreicher Filmlook wie bei der Bleichbadüberbrückung.</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Hebt die Mitteltöne des Rotkanals an.</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Hebt die Mitteltöne des Grünkanals an.</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Hebt die Mitteltöne des Blaukanals an.</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Farbwinkel</translation>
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
        <translation>Dreht alle Farbtöne des Bildes im Farbkreis.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Schwächt oder verstärkt die roten Farbtöne.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Schwächt oder verstärkt die orangen Farbtöne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Schwächt oder verstärkt die gelben Farbtöne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Schwächt oder verstärkt die grünen Farbtöne.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Schwächt oder verstärkt die himmelblauen Farbtöne.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Schwächt oder verstärkt die königsblauen Farbtöne.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Schwächt oder verstärkt die violetten Farbtöne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Schwächt oder verstärkt die magentafarbenen Farbtöne.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Randlicht</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Dunkelt die Bildränder ab oder hellt sie auf.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Kissen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Korrigiert die tonnen- oder kissenförmige Verzeichnung des Objektivs.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Dreht das Bild in Bogenminuten, zum Beispiel um den Horizont auszurichten.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>vorn</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>hinten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Korrigiert stürzende Linien durch Kippen nach vorn oder hinten.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Korrigiert die Perspektive durch Schwenken nach links oder rechts.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Vergrößert oder verkleinert das Bild.</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapez L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Trapezkorrektur zwischen linkem und rechtem Bildrand.</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapez O-U</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Trapezkorrektur zwischen oberem und unterem Bildrand.</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Strecken L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Streckt das Bild nach links oder rechts.</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Strecken O-U</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Streckt das Bild nach oben oder unten.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspekt</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>schmal</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>breit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Ändert das Seitenverhältnis: schmaler oder breiter.</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Verschiebung L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>rechts </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Verschiebt das Bild nach links oder rechts.</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Verschiebung O-U</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Verschiebt das Bild nach oben oder unten.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Anteil dieses Farbkanals am Weißabgleich (0 bis 255). Mit der Pipette lässt sich die Farbe aus dem Bild übernehmen.</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Raster</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Farben in Ringen und Sektoren abgestuft zeigen</source>
        <translation>Farben in Ringen und Sektoren abgestuft zeigen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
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
        <translation>Ein Bildpunkt pro Bildschirmpunkt</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>Original einblenden</source>
        <translation>Original einblenden</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Aufhellen</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Farbintensität erhöhen</source>
        <translation>Farbintensität erhöhen</translation>
    </message>
    <message>
        <source>Farbintensität verringern</source>
        <translation>Farbintensität verringern</translation>
    </message>
    <message>
        <source>Farbverschiebung</source>
        <translation>Farbverschiebung</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Details verstärken</source>
        <translation>Details verstärken</translation>
    </message>
    <message>
        <source>Details verringern</source>
        <translation>Details verringern</translation>
    </message>
    <message>
        <source>Kontrast erhöhen</source>
        <translation>Kontrast erhöhen</translation>
    </message>
    <message>
        <source>Kontrast verringern</source>
        <translation>Kontrast verringern</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Rote Augen</translation>
    </message>
    <message>
        <source>Hautglättung</source>
        <translation>Hautglättung</translation>
    </message>
    <message>
        <source>Effekt einblenden</source>
        <translation>Effekt einblenden</translation>
    </message>
    <message>
        <source>Bildmontage %1</source>
        <translation>Bildmontage %1</translation>
    </message>
    <message>
        <source>Textur %1</source>
        <translation>Textur %1</translation>
    </message>
    <message>
        <source>Freie Maske</source>
        <translation>Freie Maske</translation>
    </message>
    <message>
        <source>Maske %1</source>
        <translation>Maske %1</translation>
    </message>
    <message>
        <source>Auswahl %1</source>
        <translation>Auswahl %1</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Bildmontagen</source>
        <translation>Bildmontagen</translation>
    </message>
    <message>
        <source>Texturen</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>Masken</source>
        <translation>Masken</translation>
    </message>
    <message>
        <source>Auswahlen</source>
        <translation>Auswahlen</translation>
    </message>
    <message>
        <source>Maskentyp</source>
        <translation>Maskentyp</translation>
    </message>
    <message>
        <source>Maske des gewählten Typs; Rechtsklick in der offenen Liste ordnet und benennt um</source>
        <translation>Maske des gewählten Typs; Rechtsklick in der offenen Liste ordnet und benennt um</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Maske löschen</source>
        <translation>Maske löschen</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Letzte Änderung der Maske rückgängig machen</source>
        <translation>Letzte Änderung der Maske rückgängig machen</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Rückgängig gemachte Änderung wiederholen</source>
        <translation>Rückgängig gemachte Änderung wiederholen</translation>
    </message>
    <message>
        <source>Invertieren</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Maske invertieren</translation>
    </message>
    <message>
        <source>Leeren</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Maske leeren</source>
        <translation>Maske leeren</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Maske kopieren</source>
        <translation>Maske kopieren</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Kopierte Maske einfügen</source>
        <translation>Kopierte Maske einfügen</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Kopierte Maske hinzufügen (Maximum)</source>
        <translation>Kopierte Maske hinzufügen (Maximum)</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Mit kopierter Maske schneiden (Minimum)</source>
        <translation>Mit kopierter Maske schneiden (Minimum)</translation>
    </message>
    <message>
        <source>Differenz</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Differenz zur kopierten Maske</source>
        <translation>Differenz zur kopierten Maske</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Maske als Bild speichern</source>
        <translation>Maske als Bild speichern</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Maske aus einem Bild laden</source>
        <translation>Maske aus einem Bild laden</translation>
    </message>
    <message>
        <source>Bild für die Bildmontage laden</source>
        <translation>Bild für die Bildmontage laden</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Verschiebung horizontal</source>
        <translation>Verschiebung horizontal</translation>
    </message>
    <message>
        <source>Verschiebung vertikal</source>
        <translation>Verschiebung vertikal</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Seitenverhältnis des Bildes</source>
        <translation>Seitenverhältnis des Bildes</translation>
    </message>
    <message>
        <source>Horizontal spiegeln</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Vertikal spiegeln</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Textur auswählen</source>
        <translation>Textur auswählen</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Skalierung horizontal</source>
        <translation>Skalierung horizontal</translation>
    </message>
    <message>
        <source>Skalierung vertikal</source>
        <translation>Skalierung vertikal</translation>
    </message>
    <message>
        <source>Versatz horizontal</source>
        <translation>Versatz horizontal</translation>
    </message>
    <message>
        <source>Versatz vertikal</source>
        <translation>Versatz vertikal</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma Rot</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma Grün</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma Blau</translation>
    </message>
    <message>
        <source>Bildstruktur</source>
        <translation>Bildstruktur</translation>
    </message>
    <message>
        <source>Verzerrung horizontal</source>
        <translation>Verzerrung horizontal</translation>
    </message>
    <message>
        <source>Verzerrung vertikal</source>
        <translation>Verzerrung vertikal</translation>
    </message>
    <message>
        <source>Farbquelle</source>
        <translation>Farbquelle</translation>
    </message>
    <message>
        <source>Position Anfang</source>
        <translation>Position Anfang</translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation>Position Hoch</translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation>Position Runter</translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation>Position Ende</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation>Maske umbenennen</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Vergeben sie einen neuen Namen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Soll die Maske inklusive aller Einstellungen gelöscht werden?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Soll die untergeordnete Maske wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Maske Löschen</translation>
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
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Maskendeckkraft</source>
        <translation>Maskendeckkraft</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Maske malen</source>
        <translation>Maske malen</translation>
    </message>
    <message>
        <source>Maske bis zur Deckkraft malen</source>
        <translation>Maske bis zur Deckkraft malen</translation>
    </message>
    <message>
        <source>Maske radieren</source>
        <translation>Maske radieren</translation>
    </message>
    <message>
        <source>Maske bis zur Deckkraft radieren</source>
        <translation>Maske bis zur Deckkraft radieren</translation>
    </message>
    <message>
        <source>Maske weichzeichnen</source>
        <translation>Maske weichzeichnen</translation>
    </message>
    <message>
        <source>Maske aus ähnlichen Pixeln erzeugen</source>
        <translation>Maske aus ähnlichen Pixeln erzeugen</translation>
    </message>
    <message>
        <source>Maske füllen</source>
        <translation>Maske füllen</translation>
    </message>
    <message>
        <source>Pinsel folgt zusammenhängenden Bereichen</source>
        <translation>Pinsel folgt zusammenhängenden Bereichen</translation>
    </message>
    <message>
        <source>Pinsel folgt Strahlen bis zu den Kanten</source>
        <translation>Pinsel folgt Strahlen bis zu den Kanten</translation>
    </message>
    <message>
        <source>Ähnliche Farben auswählen</source>
        <translation>Ähnliche Farben auswählen</translation>
    </message>
    <message>
        <source>Ähnliche Helligkeit auswählen</source>
        <translation>Ähnliche Helligkeit auswählen</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Kantenerkennung</source>
        <translation>Kantenerkennung</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Weichheit</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Textur erzeugen</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht gespeichert werden. Die bisherige Textur bleibt erhalten.</source>
        <translation>Die Textur konnte nicht gespeichert werden. Die bisherige Textur bleibt erhalten.</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Textur als Bilddatei speichern</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht geschrieben werden.</source>
        <translation>Die Bilddatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Texturdatenbank laden</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</translation>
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
        <source>Die Datei kann nicht gelesen werden oder ist keine Texturdatenbank. Die aktuellen Texturen bleiben erhalten.</source>
        <translation>Die Datei kann nicht gelesen werden oder ist keine Texturdatenbank. Die aktuellen Texturen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht geschrieben werden.</source>
        <translation>Die Texturdatenbank konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Texturdatenbank zurücksetzen</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>tooltip Texturdatenbank</source>
        <translation>Texturdatenbank laden, speichern oder zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Texturdatenbank laden</source>
        <translation>Texturdatenbank laden</translation>
    </message>
    <message>
        <source>tooltip Texturdatenbank speichern</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <source>tooltip Texturdatenbank zurücksetzen</source>
        <translation>Alle eigenen Texturen löschen</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Textur Aktionen zeigen</source>
        <translation>Aktionen dieser Textur zeigen</translation>
    </message>
    <message>
        <source>tooltip Textur aus Bild erzeugen</source>
        <translation>Textur aus einer Bilddatei erzeugen</translation>
    </message>
    <message>
        <source>tooltip Textur als Bild speichern</source>
        <translation>Textur als Bilddatei speichern</translation>
    </message>
    <message>
        <source>tooltip Textur löschen</source>
        <translation>Textur löschen</translation>
    </message>
    <message>
        <source>tooltip Textur Aktionen schließen</source>
        <translation>Aktionen schließen</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Standardeinstellungen des Players wiederherstellen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Sequenz-Player schließen</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Aufeinanderfolgende Bilder bei der Wiedergabe überblenden</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Stärke der Überblendung zwischen aufeinanderfolgenden Bildern</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Selektives Malen</source>
        <translation>Selektives Malen</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Vor und zurück abspielen (Pingpong)</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Vorwärts abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Rückwärts abspielen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Abspielen oder anhalten</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Wiedergabegeschwindigkeit in Bildern pro Sekunde</translation>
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
        <translation>Allgemeine Elemente</translation>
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
        <translation>Vergrößert das Bild. Ein Doppelklick auf das Bild zeigt es wieder ganz.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Variationsansicht: eine kontrastreiche Graudarstellung des korrigierten Bildes, in der verbliebene Staubflecken hervortreten.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Stärke der Variationsansicht.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Schaltet die Korrekturen ein oder aus, um mit dem unveränderten Bild zu vergleichen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Zeigt die Quellkreise aller Korrekturen.</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Stencil Parameter</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Hervorragend</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Großer Suchbereich</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Sehr großer Suchbereich</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Qualität der automatischen Quellsuche: schneller oder in einem größeren Bereich.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Neue Korrektur: auf die zu reparierende Stelle klicken. Eine passende Quelle wird automatisch gesucht.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Größe der nächsten Korrektur.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Sucht die Quellen aller Korrekturen erneut.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Löscht alle Korrekturen.</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selektierter Bereich</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Größe der ausgewählten Korrektur. Ihre Quelle wird beim Loslassen des Reglers neu gesucht.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Sucht erneut die beste Quelle für die ausgewählte Korrektur.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Löscht die ausgewählte Korrektur.</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Schließt das Fenster. Die Korrekturen bleiben bis zu einem neuen Projekt erhalten.</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Korrektureinheiten</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Alle Korrekturen löschen</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Sollen alle Korrekturen wirklich gelöscht werden?</translation>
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
        <source>Korrektur löschen</source>
        <translation>Korrektur löschen</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Soll die ausgewählte Korrektur wirklich gelöscht werden?</translation>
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
        <translation>Bearbeitet</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Vergleichsfenster schließen</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Vergleichsfenster schließen</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Geteilte Ansicht: Original links, bearbeitetes Bild rechts</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Geteilte Ansicht: bearbeitetes Bild links, Original rechts</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Nebeneinander: Original links, bearbeitetes Bild rechts</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Nebeneinander: bearbeitetes Bild links, Original rechts</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Übersicht des ganzen Bildes mit dem sichtbaren Ausschnitt anzeigen</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Lupe: das Bild um den Mauszeiger dreifach vergrößern</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Lupe auf dem Mauszeiger zentriert</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Lupe neben dem Mauszeiger</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texturauswahl</translation>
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
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Quell Farbton</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Ziel Farbton</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Mitte des ausgewählten Farbtonbereichs; die Breite bleibt</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Farbton, zu dem die ausgewählten Farben verschoben werden</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Quell Sättigung</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Ziel Sättigung</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Mitte des ausgewählten Sättigungsbereichs; die Breite bleibt</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Sättigung, zu der die ausgewählten Farben verschoben werden</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Quell Belichtung</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Ziel Belichtung</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Belichtung der Quell Farbe</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Belichtung, zu der die ausgewählten Farben verschoben werden</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Neuen Layer hinzufügen</source>
        <translation>Neuen Layer hinzufügen</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Layer speichern</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation>Layer laden</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Layer löschen</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Soll dieser Layer wirklich gelöscht werden?</translation>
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
        <source>Meine Layer</source>
        <translation>Meine Layer</translation>
    </message>
    <message>
        <source>Die Datei ist keine gültige Layer-Datei und wurde nicht geladen.</source>
        <translation>Die Datei ist keine gültige Layer-Datei und wurde nicht geladen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation>Sollen bestehende Layer wirklich überschrieben werden?</translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation>Layer einladen</translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation>Layer (*.%1)</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>Layer kopieren</source>
        <translation>Layer kopieren</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</translation>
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
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Farbeinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Layer öffnen oder schließen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Layer aktiv: nur aktive Layer verändern das Bild</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Quell Farbe im Bild aufnehmen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Ziel Farbe im Farbkreis aufnehmen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Layer löschen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Layer nach oben verschieben</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Layer nach unten verschieben</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Auswahl umkehren: alle Farben außer der Quell Farbe verändern</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Einstellungen des Layers kopieren</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Kopierte Einstellungen in diesen Layer einfügen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Maske der veränderten Bildbereiche anzeigen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Maske der veränderten Bildbereiche speichern</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Parameterbereich</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Farbkreis: den ausgewählten Bereich an seinen Kanten, Bögen oder als Ganzes ziehen; ein Doppelklick auf einen Bogen setzt ihn zurück</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Quell Parameter</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Regler der Quell Farbe ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Quell Weichheit</translation>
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
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Weichheit des Übergangs am Rand der Auswahl</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Ziel Parameter</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Quell Farbe als Ziel Farbe übernehmen</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Ziel Sättigungs Kontrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Sättigungs Kontrast der veränderten Farben</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Ziel Belichtungs Kontrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Belichtungs Kontrast der veränderten Farben</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Farbeinstellungen des Layers zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Quell Farbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Ziel Farbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Quell Farbe kopieren</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Eingabe löschen</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über dieses Programm</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>NEUTRAL About copyright text &amp; links</source>
        <translation>Copyright &amp;copy; 2026 das Tavrel-Team&lt;/H4&gt;&lt;p&gt;Tavrel macht aus Belichtungsreihen, Einzelbildern und Videos fertige HDR-Bilder: Zusammenführen, Ausrichten, Tonemapping und Nachbearbeitung in einem Programm.&lt;/p&gt;&lt;p&gt;Homepage: &lt;a href=&quot;https://CODE_HOMEPAGEURL/&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Dieses Programm wird ohne jede Gewähr bereitgestellt. Die verwendeten Bibliotheken stehen unten unter Lizenzen, jede unter ihrer eigenen Lizenz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>About credits Liste NEUTRAL</source>
        <translation>&lt;p&gt;&lt;b&gt;Entwicklung:&lt;/b&gt; das Tavrel-Team&lt;/p&gt;&lt;p&gt;&lt;b&gt;Dank an&lt;/b&gt; die Menschen hinter Qt, FreeImage, LibRaw, OpenEXR, OpenJPEG, libjpeg-turbo, libpng, LibTIFF, libwebp, zlib, FFmpeg und PoCL und an alle, die das Programm getestet und Beispielreihen geschickt haben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste + Video</source>
        <translation>&lt;p&gt;&lt;b&gt;FFmpeg&lt;/b&gt;: liest und schreibt Videos als eigenes Programm; GNU Lesser General Public License 2.1 oder neuer, GNU General Public License 2 oder neuer bei Builds mit GPL-Teilen (https://ffmpeg.org/legal.html)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt 6&lt;/b&gt;: GNU Lesser General Public License 3 (https://www.qt.io/licensing/)&lt;/p&gt;&lt;p&gt;&lt;b&gt;FreeImage&lt;/b&gt;: FreeImage Public License 1.0 (https://freeimage.sourceforge.io/license.html)&lt;/p&gt;&lt;p&gt;&lt;b&gt;LibRaw&lt;/b&gt;: GNU Lesser General Public License 2.1 oder Common Development und Distribution License 1.0&lt;/p&gt;&lt;p&gt;&lt;b&gt;OpenEXR and Imath&lt;/b&gt;: BSD 3-Clause License (Academy Software Foundation)&lt;/p&gt;&lt;p&gt;&lt;b&gt;OpenJPEG&lt;/b&gt;: BSD 2-Clause License&lt;/p&gt;&lt;p&gt;&lt;b&gt;libjpeg-turbo&lt;/b&gt;: Independent JPEG Group License, BSD 3-Clause License und zlib License&lt;/p&gt;&lt;p&gt;&lt;b&gt;libpng&lt;/b&gt;: PNG Reference Library License 2&lt;/p&gt;&lt;p&gt;&lt;b&gt;LibTIFF&lt;/b&gt;: LibTIFF-Lizenz (BSD-artig)&lt;/p&gt;&lt;p&gt;&lt;b&gt;libwebp&lt;/b&gt;: BSD 3-Clause License&lt;/p&gt;&lt;p&gt;&lt;b&gt;JPEG XR (jxrlib)&lt;/b&gt;: BSD 2-Clause License&lt;/p&gt;&lt;p&gt;&lt;b&gt;zlib&lt;/b&gt;: zlib License&lt;/p&gt;&lt;p&gt;&lt;b&gt;PoCL&lt;/b&gt;: MIT License&lt;/p&gt;&lt;p&gt;&lt;b&gt;OpenCL ICD Loader (ocl-icd)&lt;/b&gt;: BSD 2-Clause License&lt;/p&gt;&lt;p&gt;&lt;b&gt;DejaVu fonts&lt;/b&gt;: Bitstream Vera Fonts License und gemeinfrei&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Schließt das Fenster „Über dieses Programm“</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Varianten-Browser</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Taste [Entf] zum Entfernen einer Variante</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Entfernt die zum Löschen markierten Varianten aus dem Raster; die übrigen wachsen in den frei gewordenen Platz.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Zeigt alle Varianten wieder an und setzt Zoom und Position zurück.</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Browser schließen</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Schließt den Browser, ohne eine Variante auszuwählen.</translation>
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
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe tavrel Browser</source>
        <translation>Im Ordner gefundene Belichtungsreihe. Doppelklick auf die Vorschau öffnet die Reihe als Projekt; Rechtsklick für weitere Optionen.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe tavrel</source>
        <translation>Im Quellordner gefundene Belichtungsreihe. Angehakte Reihen werden von der Stapelverarbeitung berechnet; Rechtsklick für weitere Optionen.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Als Projekt öffnen</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Belichtungsreihe deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Belichtungsreihe entfernen</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Bild in neue Reihe verschieben</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Bild ausschneiden</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>Belichtungsreihe konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post Processing</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>geschätze Restzeit</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Speichere</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Quellpfad auswählen</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Zielpfad auswählen</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>Open EXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-Bit (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Floatmap 32-Bit (*.pfm)</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-Bit (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>Jpeg 16-Bit (*.jp2)</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Batch Dateisortierung wurde aktiviert.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Bitte gültigen Quell &amp; Zielordner wählen...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext tavrel</source>
        <translation>&lt;h3&gt;Bilddaten-Browser&lt;/h3&gt;&lt;p&gt;Wählen Sie einen Ordner: seine Bilder werden zu Belichtungsreihen gruppiert, jede mit einer Vorschau. Doppelklicken Sie auf eine Vorschau oder wählen Sie &lt;b&gt;Als Projekt öffnen&lt;/b&gt; im Kontextmenü einer Reihe, um diese Reihe im Hauptfenster zu öffnen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext tavrel</source>
        <translation>&lt;h3&gt;Stapelverarbeitung&lt;/h3&gt;&lt;p&gt;Wählen Sie einen Quellordner: seine Bilder werden zu Belichtungsreihen gruppiert, jede mit einer Vorschau. Wählen Sie Zielordner, Dateiformat, HDR-Voreinstellung und Post-Processing-Preset, entfernen Sie die Haken der Reihen, die Sie nicht wünschen, und klicken Sie auf &lt;b&gt;Starten&lt;/b&gt;. Jede aktive Reihe wird zusammengeführt, bearbeitet und im Zielordner gespeichert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Quelldaten</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Quellordner:</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Den Ordner wählen, dessen Bilder zu Belichtungsreihen gruppiert werden.</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Zuordnung:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Wählen, wie die Bilder zu Reihen gruppiert werden: automatisch oder mit fester Bildanzahl.</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatische Zuordnung</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>2-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>3-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>4-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>5-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>6-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>7-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>8-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>9-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Unterverzeichnisse einbeziehen</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Auch die Unterordner des Quellordners nach Bildern durchsuchen.</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Ausgabedaten</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Den Ordner wählen, in dem die Ergebnisse gespeichert werden.</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Zielformat:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Das Dateiformat der Ergebnisse wählen.</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Dateien auf Festplatte umsortieren</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Die Bilder jeder aktiven Reihe unter nummerierten Namen in den Zielordner kopieren, statt sie zu verarbeiten.</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Namensmaske:</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Name der kopierten Dateien: jede Folge von # ist eine Nummer (die erste die Reihe, die zweite das Bild). Erlaubt sind Buchstaben, Ziffern, Leerzeichen und - + ( ) _ # &amp; $.</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Die Namensmaske auf Name_###_## zurücksetzen.</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Originaldateien löschen</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Jede Quelldatei löschen, sobald sie kopiert ist.</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Unterverzeichnis pro Sequenz anlegen</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Die Bilder jeder Reihe in einen Unterordner mit dem Namen der Reihe kopieren.</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>HDR Voreinstellung:</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Der HDR-Operator, mit dem jede Reihe zusammengeführt wird.</translation>
    </message>
    <message>
        <source>PP Voreinstellung Tavrel:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Das Post-Processing-Preset, das auf jede zusammengeführte Reihe angewendet wird.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360°-Panoramamodus</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Linken und rechten Bildrand als verbunden behandeln, für 360°-Panoramen.</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>automatische Bildoptimierung</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Jedes Ergebnis automatisch optimieren.</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Belichtungsreihen</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Die im Quellordner gefundenen Belichtungsreihen. Angehakte Reihen werden verarbeitet.</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Alle Reihen aktivieren</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>alle Reihen aktivieren</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Alle Reihen deaktivieren</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>alle Reihen deaktivieren</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>1-Bild-Reihen entfernen</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>1-Bild Reihen entfernen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Stapelverarbeitung auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Stapelverarbeitung Abbrechen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Stapelverarbeitung starten</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Browser beenden</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Bilddaten-Browser</translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Previews der gefundenen Belichtungsreihen werden erzeugt...</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Der Quellordner enthält keine Bilddateien.</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Bildersuche abgeschlossen</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Belichtungsreihen anpassen oder Berechnung starten</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Der Quellordner wird nach Dateien durchsucht.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Order wird nach Belichtungsreihen durchsucht...</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starte...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Stapelverarbeitung wird gestartet</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Wird abgebrochen</translation>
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
        <translation>Textgröße des Berichts neben dem Bild.</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>textgröße: klein</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>textgröße: normal</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>textgröße: groß</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>textgröße: sehr groß</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Beendet den Benchmark und schließt das Fenster.</translation>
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
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Verlaufsvorgabe auswählen</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Diese Verlaufsvorgabe auswählen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Standard-Kornstil auswählen</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Welchen Kornstil bevorzugen Sie?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Feines Korn</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Grobes Farbkorn</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Feines einfarbiges Korn wählen</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Grobes Farbkorn wählen</translation>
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
    <name>HDRHistoryView</name>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Suchtext</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Letzte 7 Tage</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Letzte 30 Tage</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Letzte 90 Tage</source>
        <translation>Letzte 90 Tage</translation>
    </message>
    <message>
        <source>Letzte 365 Tage</source>
        <translation>Letzte 365 Tage</translation>
    </message>
    <message>
        <source>Alle Einträge</source>
        <translation>Alle Einträge</translation>
    </message>
    <message>
        <source>Einträge nach ihrem Alter filtern</source>
        <translation>Einträge nach ihrem Alter filtern</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Die Einträge laufen von selbst durch</source>
        <translation>Die Einträge laufen von selbst durch</translation>
    </message>
    <message>
        <source>Zum ersten Eintrag</source>
        <translation>Zum ersten Eintrag</translation>
    </message>
    <message>
        <source>Eine Seite zurück</source>
        <translation>Eine Seite zurück</translation>
    </message>
    <message>
        <source>Ein Eintrag zurück</source>
        <translation>Ein Eintrag zurück</translation>
    </message>
    <message>
        <source>Ein Eintrag vor</source>
        <translation>Ein Eintrag vor</translation>
    </message>
    <message>
        <source>Eine Seite vor</source>
        <translation>Eine Seite vor</translation>
    </message>
    <message>
        <source>Zum letzten Eintrag</source>
        <translation>Zum letzten Eintrag</translation>
    </message>
    <message>
        <source>History leeren</source>
        <translation>History leeren</translation>
    </message>
    <message>
        <source>Löscht alle Einträge der History</source>
        <translation>Löscht alle Einträge der History</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Kameradaten</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>keine Einträge gefunden</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>History löschen?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Wollen Sie alle History Einträge endgültig löschen?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Vorschaumodus an/aus</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Grenzpixel anzeigen</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoomfaktor</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>passende Größe</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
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
        <translation>Informationen</translation>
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
    <name>HDRMainWindow</name>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR Algorithmen</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Exif-Informationen</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR-Histogramm</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Willkommen bei Tavrel. &lt;img src=&quot;startup.png&quot;&gt; CODE_HOMEPAGEURL</source>
        <translation>Willkommen bei Tavrel. &lt;img src=&quot;startup.png&quot;&gt; CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Timeline-Fenster</translation>
    </message>
    <message>
        <source>Videoeinstellungen</source>
        <translation>Videoeinstellungen</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Tavrel-Kestrova Projektdatei</source>
        <translation>Tavrel-Kestrova Projektdatei</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatisch gespeichertes Projekt</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</translation>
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
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>wird als 8-Bit .tif gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>wird als 8-Bit .png gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>wird als 8-Bit .jpg gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>wird als 16-Bit .tiff gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>wird als 16-Bit .png gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>wird als 16-Bit .jp2 gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>wird als 16-Bit .ppm gespeichert.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>wird als HDR .hdr gespeichert.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>wird als OpenEXR .exr gespeichert.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>wird als 32-Bit .tif32 gespeichert.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>wird als 32-Bit .pfm gespeichert.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Speichern erfolgreich</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Projekt öffnen...</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Beispiel laden</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Projekt speichern unter...</translation>
    </message>
    <message>
        <source>Video einladen...</source>
        <translation>Video einladen...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Bilddaten-Browser...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Ergebnisbild speichern...</translation>
    </message>
    <message>
        <source>Video speichern...</source>
        <translation>Video speichern...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Ergebnisbild drucken...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Ergebnisbild in die Zwischenablage...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Kestrova&apos;-Produktfamilie.</source>
        <translation>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Kestrova&apos;-Produktfamilie.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Undopunkt holen</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Bildsequenz Player</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama Viewer</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Berechnungseinstellungen</translation>
    </message>
    <message>
        <source>Zudirad Homepage</source>
        <translation>Zudirad Homepage</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Updateprüfung</translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation>Über dieses Programm...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Tastenkürzel-Fenster...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Informationsfenster</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Interface ein/ausblenden</translation>
    </message>
    <message>
        <source>StyleSheet %1</source>
        <translation>Stil %1</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Freier Stil</translation>
    </message>
    <message>
        <source>Fontsize %1</source>
        <translation>Schriftgröße %1</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Addon importieren</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Addon entfernen</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Addon Informationen</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Bilddaten werden zugeschnitten</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MeinBild</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Belichtungsreihe wird erzeugt.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Automatisch öffnen</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Belichtungsreihe wird exportiert.</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Bilddaten werden gespiegelt</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Bilddaten werden gedreht</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projekte...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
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
        <translation>Standardschrift</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Schriftgröße...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Addons</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Ladevorgang abgelehnt</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Während einer Berechnung können keine neue Bilddaten geladen werden.</translation>
    </message>
    <message>
        <source>Bitte nur eine Video-Datei einladen.</source>
        <translation>Bitte nur eine Video-Datei einladen.</translation>
    </message>
    <message>
        <source>Bitte laden Sie nur Videodateien ein.</source>
        <translation>Bitte laden Sie nur Videodateien ein.</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Bildsequenz laden</translation>
    </message>
    <message>
        <source>tavrel kestrova Einzelbild laden</source>
        <translation>tavrel kestrova Einzelbild laden</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Nicht genug Arbeitsspeicher vorhanden.</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Projekt überschreiben nicht nöglich</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Beispielprojekte können nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MeinProjekt</translation>
    </message>
    <message>
        <source>Das Projekt %1 existiert bereits. Soll es ersetzt werden?</source>
        <translation>Das Projekt %1 existiert bereits. Soll es ersetzt werden?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projekt nicht gespeichert. Speichern?</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Projektdateien unvollständig.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Projektdateien sind nicht kompatibel.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Undo-Wiederherstellung</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>Die Belichtungsreihenanalyse prüft die aktiven Bilder der Belichtungsreihe auf Belichtungs- und Schärfeprobleme.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Nur ein Bild der Belichtungsreihe ist aktiv; es gibt nichts zu vergleichen.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>In den aktiven Bildern der Belichtungsreihe wurden keine Auffälligkeiten gefunden.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Bild Nr.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>sehr dunkel</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>sehr hell</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>leicht unscharf</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>unscharf</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>Mindestens ein Bild muss aktiv bleiben.</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>Keine ungenutzten Bilder gefunden</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Es konnten keine ungenutzten Bilder gefunden werden.</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Interface zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64-Bit</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Bildfunktionen</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Berechne Post Processing</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Berechnungseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Undo-Speicherplatz</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</translation>
    </message>
    <message>
        <source>Video laden</source>
        <translation>Video laden</translation>
    </message>
    <message>
        <source>Videodatei öffnen</source>
        <translation>Videodatei öffnen</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Video speichern</translation>
    </message>
    <message>
        <source>Mein Video</source>
        <translation>Mein Video</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Erstellt mit</translation>
    </message>
    <message>
        <source>HomepageURL NEUTRAL</source>
        <translation>tavrel.example.org</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Kurvendatei einladen</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Kuvendatei</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Kurvendatei speichern</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>Meine Kurve</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview-Modus! Neu berechnen für SendTo?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview-Modus! Neu berechnen?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Speichern wird vorbereitet.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Tiefenkarte wird gespeichert</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Nicht genug RAM zum Speichern verfügbar.</translation>
    </message>
    <message>
        <source>Bilder öffnen...</source>
        <translation>Bilder öffnen...</translation>
    </message>
    <message>
        <source>Zum Beginnen Bilder über „Datei › Bilder öffnen...“ laden oder ein Video oder Projekt hierher ziehen.</source>
        <translation>Zum Beginnen Bilder über „Datei › Bilder öffnen...“ laden oder ein Video oder Projekt hierher ziehen.</translation>
    </message>
    <message>
        <source>Zuschneiden...</source>
        <translation>Zuschneiden...</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>RAW-Entwicklung...</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Dieses Addon ist nicht kompatibel zu</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Dieses Addon benötigt mindestens die Programmversion</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Ihre Programmversion ist</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Addon importiert</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Das Addon wurde erfolgtreich importiert.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>NEUSTART erforderlich:</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Addon</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>erfordert</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>veränderte Dateien wurden festgestellt.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Es konnten keine importierten Addons gefunden werden.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>NEUSTART erforderlich</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Aktivierung</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Deaktivierung</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Addon Information</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Wollen Sie das Addon wirklich entfernen?</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Addon entfernt</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Das Addon wurde erfolgtreich entfernt.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Zum Download bitte den Link anklicken</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Update-Information</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Sie benutze die aktuelle Version</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://CODE_HOMEPAGEURL/de/</translation>
    </message>
    <message>
        <source>Der Exportordner kann nicht verwendet werden.</source>
        <translation>Der Exportordner kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export nicht möglich</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Beispielprojekte können nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild konnte nicht an die Host-Anwendung übergeben werden.</source>
        <translation>Das Ergebnisbild konnte nicht an die Host-Anwendung übergeben werden.</translation>
    </message>
    <message>
        <source>Presets importieren...</source>
        <translation>Presets importieren...</translation>
    </message>
    <message>
        <source>Preset exportieren...</source>
        <translation>Preset exportieren...</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren...</source>
        <translation>Voreinstellungen kombinieren...</translation>
    </message>
    <message>
        <source>HTML-Galerie erstellen...</source>
        <translation>HTML-Galerie erstellen...</translation>
    </message>
    <message>
        <source>RAW-Modul...</source>
        <translation>RAW-Modul...</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln...</source>
        <translation>Bildsequenz stapeln...</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>BIASframes auswählen</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>DARKframes auswählen</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>FLATframes auswählen</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>LIGHTframes auswählen</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Nicht genug Speicher für das Stacking-Ergebnisbild</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Nicht genug Speicher für die Bildverrechnung</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>Masterbias</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>Masterdark</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>Masterflat</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>Masterlight</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>gestapeltes Bild speichern</translation>
    </message>
    <message>
        <source>Stacking abgeschlossen</source>
        <translation>Stacking abgeschlossen</translation>
    </message>
    <message>
        <source>Der Stacking Vorgang ist abgeschlossen.</source>
        <translation>Der Stacking Vorgang ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Maske wird gespeichert</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Stapelverarbeitung...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung 32-Bit HDR...</source>
        <translation>Stapelverarbeitung 32-Bit HDR...</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Texturdatenbank (*.tdb)</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Textur als Bilddatei speichern</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>Meine Texturdatenbank</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Texturdatenbank einladen</translation>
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
        <translation>Dynamik: nur im Vollbild-Modus</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamik:</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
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
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDR-Dynamik Optimierung</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>automatische Geisterbildkorrektur aktivieren?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>automatische Geisterbildkorrektur deaktivieren?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</translation>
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
    <message>
        <source>Externe Programme</source>
        <translation>Externe Programme</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Exportformat:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Exportdateien im Originalpfad speichern</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Datei-Prefix:</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Datei-Suffix:</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Bildbearbeiter</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Bildbearbeiter CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Bildbearbeiter LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Bildbearbeiter ELE11</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Berechnungsqualität</translation>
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
        <translation>Superquadrik</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Glättungsmodus</translation>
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
        <translation>Tonemapping Optionen</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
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
        <translation>Rot</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>Jpeg</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>kleine Datei</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimiertes Jpeg</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Progressive Jpeg speichern</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>Tiff</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>nicht komprimiert</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>Packbits</translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>Png</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR Optionen</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminanzkonvertierung</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Belichtungsreihen</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma Optionen</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR Gamma-Wert</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Wird nur bei Fließkomma-Bildformaten genutzt.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR-Gamma in der Bildanzeige</translation>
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
        <translation>French</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Espanol</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>alle Prozessorkerne nutzen</translation>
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
        <translation>Previewgröße</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 Pixel</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Primäre Anzeige</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Erste Bildanzeige:</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR-Bild</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>automatische Undo-Punkte</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>automatischen Undo-Punkt vor der RAW-Entwicklung</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>automatischen Undo-Punkt vor dem HDR-Painter</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>automatischen Undo-Punkt vor dem selektiven Zeichnen</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>automatischen Undo-Punkt vor dem Farbmodul</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Bildvorbereitung bei Import anzeigen</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Bildspeicherung</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama-Viewer</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Ansicht auf Ausgangsrichtung und -zoom zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Vertikale Mausrichtung umkehren</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Horizontale Mausrichtung umkehren</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Panorama von selbst drehen lassen</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Panorama-Viewer verlassen</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Position im Bild auswählen</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Benutzerdefinierte Kurve</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Überbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Unterbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Expandieren</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Stark komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Überexpandieren</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Helles Licht</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Tiefer Schatten</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Benutzerdefinierte Kurve</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Flach</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extreme</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Konstant niedrig</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Extreme abschneiden</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Lichter &amp; Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Kurve in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Kurve aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Kurve horizontal spiegeln</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Kurve vertikal spiegeln</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Kurve in eine Datei speichern</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Kurve aus einer Datei laden</translation>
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
        <translation>Zeigt das Bild mit allen Filmtypen nebeneinander</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Zurück zu keinem Filmtyp</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Der auf das Ergebnis angewendete Filmlook</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Filmlook vor dem Post-Processing</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Filmlook nach dem Post-Processing</translation>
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
        <translation>Wie stark der Filmlook angewendet wird</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Stärke des Filmkorns</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Grauwandlung</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Zurück zur neutralen Graustufenumwandlung</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Kein Farbfilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Rotfilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orangefilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Gelbfilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Grünfilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyanfilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blaufilter</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violettfilter</translation>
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
        <translation>Farbton des Farbfilters</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Stärke des Farbfilters</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Farbtonungen</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tönt das Bild mit einer Farbe</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Keine Farbtonung</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Farbtonung 1</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Farbtonung 2</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Farbtonung 3</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Farbtonung 4</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Farbtonung 5</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Farbtonung 6</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Farbtonung 7</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Farbtonung 8</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Farbton der Tonung</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Sättigung der Tonung</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Deckkraft der Tonung</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Struktur-Assistent</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Erkennt Bildbereiche und verstärkt ihre Struktur getrennt</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Keine Strukturerkennung</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Altstadt</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Strand</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Blumen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Wald</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Wüste</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Schneeberge</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Nach Schärfe ordnen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Nach Helligkeit ordnen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Nach Farbstärke ordnen</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Die erkannten Bereiche anzeigen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Alle Stärken auf 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Alle Stärken auf 100 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Strukturstärke dieser Bereichsklasse</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Glättung der Bereichsgrenzen</translation>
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
        <translation>Optimiert Rauschen, Tonwerte, Klarheit, Dynamik und Schärfe</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Alle Optimierungstypen nebeneinander vergleichen</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Optimierungstyp</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Alle Tendenzen löschen</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Alle Optimierungen einschalten</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Alle abschalten</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Alle Optimierungen ausschalten</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Deckkraft der Optimierung</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>optimale Entrauschung</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Optimale Entrauschung</translation>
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
        <translation>Entrauschung gegenüber ihrem Optimum</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>optimaler Tonwert</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Optimaler Tonwert</translation>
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
        <translation>Tonwert gegenüber seinem Optimum</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>optimale Klarheit</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Optimale Klarheit</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Klarheit gegenüber ihrem Optimum</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>optimale Dynamik</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Optimale Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Farbdynamik gegenüber ihrem Optimum</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>optimale Schärfe</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Optimale Schärfe</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Schärfe gegenüber ihrem Optimum</translation>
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
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Begrenzt addieren</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Differenz addieren</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Doppelte Stärke</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Kubisch</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euklidisch</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Invers addieren</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Negativ multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Weiches Licht</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hartes Licht</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lineares Licht</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Strahlendes Licht</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lichtpunkt</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Farbig abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Farbig nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflektieren</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Farbe expandieren</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Farbe komprimieren</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Harte Mischung</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratische Division</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Tiefe Schatten</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Schatten dominieren</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Mitteltöne dominieren</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Lichter dominieren</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Helle Lichter</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Graustufen dominieren</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Farben dominieren</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Kein Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Kein Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Kein Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>HSV Farbton</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>HSV Sättigung</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>HSV Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>HSV Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>HSV Geometrisch</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>HSV Minimum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>HSV Maximum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>HSV Minimum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>HSV Maximum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>HSL Farbton</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>HSL Sättigung</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>HSL Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>HSL Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>HSL Geometrisch</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>HSL Minimum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>HSL Maximum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>HSL Minimum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>HSL Maximum Farbe</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tonemapping-Operatoren: zum Anwenden doppelklicken oder auf den Stapel ziehen</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Post-Processing-Filter: zum Anwenden doppelklicken oder auf den Stapel ziehen</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>alle aktivieren</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Masken Filter</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Kantenfilter</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Geometriefilter</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Belichtungsfilter</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Glättungsfilter</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>künstlerische Filter</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>alle deaktivieren</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Effekte nach Namen suchen</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>gewählte Filter</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Die auf das Bild angewendeten Filter in Verarbeitungsreihenfolge</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>alle gewählten Filter aktivieren</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>alle bis zum selektierten Filter einschalten</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>nur selektierten Filter einschalten</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>alle gewählten Filter deaktivieren</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360-Grad-Panoramamodus</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Das Bild als 360-Grad-Panorama behandeln, damit Filter über den linken und rechten Rand hinweg wirken</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Radiusanzeige ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-Processing Filter</translation>
    </message>
    <message>
        <source>LUT Title</source>
        <translation>LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Area</source>
        <translation>Farb-Lookup-Tabellen (LUT): Fotostile anwenden, erstellen und verwalten</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Button</source>
        <translation>LUT zurücksetzen</translation>
    </message>
    <message>
        <source>LUT from Image</source>
        <translation>LUT aus Bild</translation>
    </message>
    <message>
        <source>tooltip LUT from Image</source>
        <translation>LUT aus dem aktuellen Bild erstellen</translation>
    </message>
    <message>
        <source>tooltip LUT Active Button</source>
        <translation>LUT ein- oder ausschalten</translation>
    </message>
    <message>
        <source>tooltip Creaste new Lut</source>
        <translation>Neue LUT erstellen</translation>
    </message>
    <message>
        <source>tooltip LUT from file</source>
        <translation>LUT aus einer Datei laden</translation>
    </message>
    <message>
        <source>tooltip LUT Prev Image Button</source>
        <translation>Vorheriges Referenzbild</translation>
    </message>
    <message>
        <source>tooltip LUT Image Label</source>
        <translation>Referenzbild der LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Next Image Button</source>
        <translation>Nächstes Referenzbild</translation>
    </message>
    <message>
        <source>tooltip LUT Size17 Button</source>
        <translation>LUT-Größe 17 × 17 × 17</translation>
    </message>
    <message>
        <source>tooltip LUT Size25 Button</source>
        <translation>LUT-Größe 25 × 25 × 25</translation>
    </message>
    <message>
        <source>tooltip LUT Size32 Button</source>
        <translation>LUT-Größe 32 × 32 × 32</translation>
    </message>
    <message>
        <source>tooltip LUT Size64 Button</source>
        <translation>LUT-Größe 64 × 64 × 64</translation>
    </message>
    <message>
        <source>tooltip LUT Type1 Button</source>
        <translation>LUT-Typ 1</translation>
    </message>
    <message>
        <source>tooltip LUT Type2 Button</source>
        <translation>LUT-Typ 2</translation>
    </message>
    <message>
        <source>LUT Database</source>
        <translation>LUT-Bibliothek</translation>
    </message>
    <message>
        <source>tooltip LUT Browser Button</source>
        <translation>LUT-Stile durchsuchen</translation>
    </message>
    <message>
        <source>Tooltip LUT Styles Combobox</source>
        <translation>Gespeicherte LUT-Stile</translation>
    </message>
    <message>
        <source>tooltip LUT AddDatabase Button</source>
        <translation>Aktuelle LUT zur Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>tooltip LUT DelDatabase Button</source>
        <translation>Gewählte LUT aus der Bibliothek entfernen</translation>
    </message>
    <message>
        <source>LUT Export</source>
        <translation>LUT exportieren</translation>
    </message>
    <message>
        <source>tooltip LUT Save Button</source>
        <translation>LUT als .cube-Datei speichern</translation>
    </message>
    <message>
        <source>LUT Layermethod</source>
        <translation>LUT-Ebenenmodus</translation>
    </message>
    <message>
        <source>tooltip LUT Layer Browser Button</source>
        <translation>Ebenenmodi durchsuchen</translation>
    </message>
    <message>
        <source>Tooltip LUT Layermethod Combobox</source>
        <translation>Wie die LUT mit dem Bild verrechnet wird</translation>
    </message>
    <message>
        <source>LUT Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip LUT Intensity Slider</source>
        <translation>Stärke der LUT</translation>
    </message>
    <message>
        <source>LUT Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip LUT Brightness Slider</source>
        <translation>Helligkeit des LUT-Ergebnisses</translation>
    </message>
    <message>
        <source>LUT Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip LUT Contrast Slider</source>
        <translation>Kontrast des LUT-Ergebnisses</translation>
    </message>
    <message>
        <source>LUT Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip LUT Saturation Slider</source>
        <translation>Sättigung des LUT-Ergebnisses</translation>
    </message>
    <message>
        <source>LUT balance white</source>
        <translation>Lichterbalance</translation>
    </message>
    <message>
        <source>tooltip LUT balance white Slider</source>
        <translation>Farbbalance der Lichter</translation>
    </message>
    <message>
        <source>LUT balance black</source>
        <translation>Schattenbalance</translation>
    </message>
    <message>
        <source>tooltip LUT balance black Slider</source>
        <translation>Farbbalance der Schatten</translation>
    </message>
    <message>
        <source>LUT balance red</source>
        <translation>Rotbalance</translation>
    </message>
    <message>
        <source>tooltip LUT balance red Slider</source>
        <translation>Balance des Rotkanals</translation>
    </message>
    <message>
        <source>LUT balance green</source>
        <translation>Grünbalance</translation>
    </message>
    <message>
        <source>tooltip LUT balance green Slider</source>
        <translation>Balance des Grünkanals</translation>
    </message>
    <message>
        <source>LUT balance blue</source>
        <translation>Blaubalance</translation>
    </message>
    <message>
        <source>tooltip LUT balance blue Slider</source>
        <translation>Balance des Blaukanals</translation>
    </message>
    <message>
        <source>LUT protect lights</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>tooltip LUT protect lights Slider</source>
        <translation>Schützt die Lichter vor der Änderung durch die LUT</translation>
    </message>
    <message>
        <source>LUT protect shadows</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>tooltip LUT protect shadows Slider</source>
        <translation>Schützt die Schatten vor der Änderung durch die LUT</translation>
    </message>
    <message>
        <source>LUT protect saturation</source>
        <translation>Sättigung schützen</translation>
    </message>
    <message>
        <source>tooltip LUT protect saturation Slider</source>
        <translation>Schützt gesättigte Farben vor der Änderung durch die LUT</translation>
    </message>
    <message>
        <source>LUT protect skin</source>
        <translation>Hauttöne schützen</translation>
    </message>
    <message>
        <source>tooltip LUT protect skin Slider</source>
        <translation>Schützt Hauttöne vor der Änderung durch die LUT</translation>
    </message>
    <message>
        <source>LUT protect sky</source>
        <translation>Himmel schützen</translation>
    </message>
    <message>
        <source>tooltip LUT protect sky Slider</source>
        <translation>Schützt den Himmel vor der Änderung durch die LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Parameter Button</source>
        <translation>LUT-Parameter zurücksetzen</translation>
    </message>
    <message>
        <source>LUT parameter Areas</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>tooltip LUT parameter button</source>
        <translation>LUT-Parameter ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Balance Button</source>
        <translation>Farbbalance zurücksetzen</translation>
    </message>
    <message>
        <source>LUT balance Areas</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>tooltip LUT balance button</source>
        <translation>Farbbalance ein- oder ausblenden</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Protect Button</source>
        <translation>Schutz zurücksetzen</translation>
    </message>
    <message>
        <source>LUT protect Areas</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>tooltip LUT protect button</source>
        <translation>Schutzeinstellungen ein- oder ausblenden</translation>
    </message>
    <message>
        <source>kein LUT vorhanden</source>
        <translation>kein LUT vorhanden</translation>
    </message>
    <message>
        <source>Es sind keine LUT Stile gespeichert.</source>
        <translation>Es sind keine LUT Stile gespeichert.</translation>
    </message>
    <message>
        <source>LUT Browser</source>
        <translation>LUT-Browser</translation>
    </message>
    <message>
        <source>LUT Browser trotz Verlust der aktuellen Einstellungen starten?</source>
        <translation>LUT Browser trotz Verlust der aktuellen Einstellungen starten?</translation>
    </message>
    <message>
        <source>LUT message not loadable text</source>
        <translation>Die LUT-Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>LUT message lut file loaded: %1</source>
        <translation>LUT-Datei geladen: %1</translation>
    </message>
    <message>
        <source>LUT message size found: %1</source>
        <translation>Gefundene Größe: %1</translation>
    </message>
    <message>
        <source>LUT message allowed from 2 to %1</source>
        <translation>Erlaubt: 2 bis %1</translation>
    </message>
    <message>
        <source>LUT not loadable headline</source>
        <translation>LUT nicht ladbar</translation>
    </message>
    <message>
        <source>My LUT Savename</source>
        <translation>Meine LUT</translation>
    </message>
    <message>
        <source>LUT einstellbar</source>
        <translation>LUT einstellbar</translation>
    </message>
    <message>
        <source>LUT Add Database Dialog</source>
        <translation>LUT-Stil hinzufügen</translation>
    </message>
    <message>
        <source>LUT Enter Name:</source>
        <translation>Namen eingeben:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LUT Preset löschen</source>
        <translation>LUT-Voreinstellung löschen</translation>
    </message>
    <message>
        <source>LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?</source>
        <translation>Wollen Sie die aktuell ausgewählte Voreinstellung löschen?</translation>
    </message>
    <message>
        <source>LUT neu erstellen</source>
        <translation>LUT neu erstellen</translation>
    </message>
    <message>
        <source>Wollen Sie einen neuen leeren LUT Fotostil erstellen und Ihre aktuellen Einstellungen verwerfen?</source>
        <translation>Wollen Sie einen neuen leeren LUT Fotostil erstellen und Ihre aktuellen Einstellungen verwerfen?</translation>
    </message>
    <message>
        <source>LUT Name create new</source>
        <translation>Neue LUT</translation>
    </message>
    <message>
        <source>LUT-Datei einladen</source>
        <translation>LUT-Datei einladen</translation>
    </message>
    <message>
        <source>LUT-Datei</source>
        <translation>LUT-Datei</translation>
    </message>
    <message>
        <source>My LUT style</source>
        <translation>Mein LUT-Stil</translation>
    </message>
    <message>
        <source>LUT speichern</source>
        <translation>LUT speichern</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Ebenenmodi durchsuchen</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Deckkraft des Effekts in Prozent</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Geometrie im Bild bearbeiten</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Geometrien kopieren</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Kopierte Geometrien einfügen</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Alle Geometrien dieses Effekts löschen</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Textur auswählen</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>keine Parameter verfügbar</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Geometrien einfügen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Sollen alle Geometrien für diesen Effekt entfernt werden?</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Echtzeit-Wiedergabe</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Die Echtzeit-Wiedergabe ist nur im Vorschau-Modus verfügbar.</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Layer Effekt: </translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Alle Operatoren entfernen</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Sollen alle Operatoren aus der Liste entfernt werden?</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Voreinstellungen kombinieren</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Erste Voreinstellung (A) der Kombination</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Zweite Voreinstellung (B), die nach A angefügt wird</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Vorschau der Voreinstellung A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Vorschau der Voreinstellung B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Vorschau der Kombination: die Operatoren von A, gefolgt von denen von B</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Kombinieren ausführen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Kombinieren abbrechen</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Voreinstellungen kombinieren&lt;/b&gt;&lt;br/&gt;Wählen Sie Voreinstellung A und Voreinstellung B. Die neue Voreinstellung wendet zuerst alle Operatoren von A und danach alle Operatoren von B an, jeden mit seinen eigenen Einstellungen. Ungespeicherte Änderungen beider Voreinstellungen werden übernommen. &quot;Kombinieren&quot; fragt nach einem Namen und fügt das Ergebnis Ihren eigenen Voreinstellungen hinzu.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben sie einen Namen:</translation>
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
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Voreinstellung kopieren</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben sie einen Namen:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Voreinstellung löschen</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Voreinstellung umbenennen</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Vergeben sie einen neuen Namen:</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Voreinstellung zurücksetzen</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Nach unten</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>Preset Title</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>No post-processing presets found! Please reinstall...</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Öffnet den Voreinstellungs-Browser: alle Voreinstellungen nebeneinander auf dem aktuellen Bild.</translation>
    </message>
    <message>
        <source>Browser öffnen</source>
        <translation>Browser öffnen</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Voreinstellungen suchen: zeigt jene, deren Name oder Stichwörter den Text enthalten.</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Wählen Sie ein Stichwort der Voreinstellungen für die Suche.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Klicken Sie auf das Bild, um die Voreinstellung anzuwenden; Rechtsklick für Zurücksetzen, Speichern und Umbenennen.</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Eigene Suche</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>(kein Stichwort)</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget tavrel</source>
        <translation>&lt;b&gt;Voreinstellungen&lt;/b&gt;&lt;br&gt;Jedes Bild zeigt das aktuelle Foto mit einer Voreinstellung. Ein Klick auf ein Bild wendet seine Voreinstellung an. Suchzeile und Stichwortliste grenzen die Liste ein. Ein Rechtsklick auf ein Bild setzt seine Voreinstellung zurück, speichert oder benennt sie um.</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Presets importieren</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Importierte Presets:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Bereits vorhandene Presets:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Inkompatible Presets:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Fehlerhafte Presets:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Zu Addons gehörende Presets:</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Preset-Import</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MeinPreset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Preset exportieren</translation>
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
        <source>Leere Auswahl</source>
        <translation>Leere Auswahl</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aktuell sind keine Voreinstellungen ausgewählt</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Viele Bilder zur Berechnung</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Vorschaumodus?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Soll die Gallerie in der Vorschaugröße erzeugt werden?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Berechnung abbrechen?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Soll die Berechnung der Galerie wirklich abgebrochen werden?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Kamera</translation>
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
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation>Verstrichene Zeit: </translation>
    </message>
    <message>
        <source>Estimated time left: </source>
        <translation>Geschätzte Restzeit: </translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</translation>
    </message>
    <message>
        <source>wird ermittelt</source>
        <translation>wird ermittelt</translation>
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
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Kameradislay Anpassung</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>automatische Drehung</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>1st order BSpline</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>cubic bspline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cubic</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-Spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>sinc filter</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualität normal</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Qualität hoch</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualität ultra</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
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
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>dunkle Bilder stärker entrauschen</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Hotpixel korrigieren</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimierung der Belichtung</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Belichtung optimieren</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>dunkle Bereiche farblich optimieren</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>Farbraum sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Farbraum Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>Farbraum ProPhoto RGB</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Qualität schnell</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Qualität ultra PLUS</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>automatischer Beschnitt ausgerichteter Bilder</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>Interpolation keine</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Interpolation linear</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Interpolation quadratisch</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Interpolation kubisch</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>Interpolation S-Kurve</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Interpolation S-Kurve quadratisch</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Interpolation S-Kurve kubisch</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Verschiebung korrigieren</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Kamerarotation korrigieren</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Kamerazoom korrigieren</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Bewegung/ Scherung/ Drehung korrigieren</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Mikrodetails korrigieren</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Genauigkeit</translation>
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
        <source>Suchradius</source>
        <translation>Suchradius</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>genetischen Algorithmus verwenden</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokales MTB verwenden</translation>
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
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Nachtaufnahme</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Alte Gewölbe und Keller</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Innenaufnahme</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Pflanzen und Gärten</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Gewässer</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Makroaufnahme</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Kerzenschein</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Glühbirne 100 Watt</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogenlampe</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morgen-/Abendsonne</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Mittagssonne</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>bedeckter Himmel</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blauer Himmel (Schatten)</translation>
    </message>
    <message>
        <source>RAW-Entwicklung tavrel</source>
        <translation>RAW-Entwicklung tavrel</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>ImageType</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Die Art der Szene der Bilder</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Skaliert die Bilder beim Laden</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Größe der geladenen Bilder in Prozent</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Filter, mit dem skaliert wird</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Wandelt die Bilder beim Laden in den gewählten Farbraum</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Farbraum der geladenen Bilder</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Gleicht beim Laden den Weißabgleich der Bilder an</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Lichtquelle der Szene; „automatisch“ misst sie im Bild</translation>
    </message>
    <message>
        <source>%1K</source>
        <translation>%1K</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Farbtemperatur in Kelvin; auf den Balken klicken oder einen Wert eingeben</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW-Optionen</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Wie RAW-Dateien entwickelt werden</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>automatische Farb-Normalisierung</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Normalisiert die Farben von RAW-Dateien automatisch</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Passt die Helligkeit einer RAW-Datei an die eingebettete Vorschau der Kamera an</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>automatische Optimieren</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimiert RAW-Dateien beim Entwickeln automatisch</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Dreht die Bilder nach der von der Kamera gespeicherten Ausrichtung</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Entrauscht die Bilder beim Laden</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Normale Rauschminderung</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Rauschminderung in hoher Qualität</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Beste Rauschminderung, am langsamsten</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Scharf erhält mehr Details, weich entfernt mehr Rauschen</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Dunklere Bilder werden stärker entrauscht</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Entfernt Hotpixel</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimiert beim Laden die Belichtung der Bilder</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Optimiert die Belichtungswerte der Reihe</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Optimiert die Farben dunkler Bereiche</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Details in Lichtern extrahieren</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Holt Details aus den Lichtern</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>original Sensordaten verwenden (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Arbeitet mit den originalen Sensordaten von RAW-Dateien</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Richtet die Bilder einer Reihe nach dem Laden aus</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Schnelle Ausrichtung</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Normale Ausrichtung</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Ausrichtung in hoher Qualität</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Sehr genaue Ausrichtung</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Genaueste Ausrichtung; dauert sehr lange</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Größe der beim Ausrichten verglichenen Bitmaps</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>MTB Size 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>MTB Size 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>MTB Size 6</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Schneidet die beim Ausrichten leer gebliebenen Ränder ab</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation, die Ausrichtungsartefakte mildert</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Korrigiert Verschiebungen zwischen den Bildern</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Korrigiert die Drehung der Kamera</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Korrigiert den Zoom der Kamera</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Korrigiert Bewegung, Scherung und Drehung in Details</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Korrigiert feinste Details</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Genauigkeit der Ausrichtung</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Wie weit die Ausrichtung sucht, in Pixeln</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Verwendet für die Ausrichtung einen genetischen Algorithmus</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Entfernt Geisterbilder durch Bewegung zwischen den Bildern</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Entfernt Geisterbilder Bereich für Bereich</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Stärke der Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Schärfe der Kanten der Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Dieses Fenster bei jedem Öffnen von Bildern mit RAW-Entwicklung anzeigen</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Mit diesen Einstellungen fortfahren</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Achtung: Lange Berechnungszeit</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow tavrel Topic</source>
        <translation>&lt;h3&gt;RAW-Entwicklung&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow tavrel</source>
        <translation>&lt;p&gt;Diese Optionen gelten für jedes als Nächstes geöffnete Bild und jede Reihe: Weißabgleich (eine Vorgabe, ein Klick auf den Farbtemperaturbalken oder eine eingegebene Temperatur) und der Ausgabefarbraum, jeweils solange seine Gruppe angehakt ist.&lt;/p&gt;&lt;p&gt;Die Optionen werden in „rawdev.ini“ Ihres Benutzerordners gespeichert. Die Standard-Schaltfläche stellt die Standardwerte wieder her; Weiter übernimmt sie und schließt das Fenster.&lt;/p&gt;&lt;p&gt;Ist „Fenster immer anzeigen“ angehakt, wartet das Öffnen von Bildern mit RAW-Entwicklung, bis Sie Weiter drücken.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Unterstützte RAW-Formate</source>
        <translation>Unterstützte RAW-Formate</translation>
    </message>
    <message>
        <source>Alle Hersteller</source>
        <translation>Alle Hersteller</translation>
    </message>
    <message>
        <source>Im Browser anzeigen</source>
        <translation>Im Browser anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Unterstützte Kameras</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Suchfilter</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>im Browser öffnen</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Öffnet die Liste der Tastenkürzel als Webseite im Browser</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Schließt die Liste der Tastenkürzel</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Bildansicht</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Variantenbrowser</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>[Menu]loadVideoAct</source>
        <translation>Video öffnen</translation>
    </message>
    <message>
        <source>[Menu]saveResultVideoAct</source>
        <translation>Ergebnisvideo speichern</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ergebnisbild senden an</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Wiederherstellungspunkt sichern</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Wiederherstellungspunkt laden</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Tonemapping/Nachbearbeitung</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Fensteranordnung zurücksetzen</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Originalgröße (100 %)</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Lupe festhalten</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Nach links bewegen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Nach rechts bewegen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Nach oben bewegen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Nach unten bewegen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Zurück zum Anfang</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Zur Mitte</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Variante wählen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Variante löschen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Ansicht verdichten</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Pfeil hoch</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Pfeil runter</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Tastenkürzel</translation>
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
        <translation>Nutzungsstatistik</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Schließt die Nutzungsstatistik</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Interface Stil anpassen</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Stil anpassen</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Klicken oder ziehen, um die Farbe der Oberfläche zu wählen</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Die gewählte Farbe der Oberfläche</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>helles Design</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Zeigt die hellere Variante der Farben</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>rundes Design</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Gibt Schaltflächen und Rahmen runde Ecken</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Übernimmt die gewählte Farbe und Ecken für die Oberfläche</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Schließt das Fenster und behält den aktuellen Stil</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Kräftig</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Dramatisch</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Tonemapping-Stil wählen</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Welchen HDR-Stil bevorzugen Sie?</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Wählt diesen Stil als Ausgangspunkt</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Diesen Timeline-Punkt laden</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Notiz dieses Timeline-Punkts bearbeiten</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Diesen Timeline-Punkt löschen</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>Undo-Eintrag</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>Undo-Einträge</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>verfügbar</translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation>Notiz eintragen</translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Geben Sie eine Notiz ein:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Löschen eines Undo-Punktes</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Soll dieser Undo-Punkt wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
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
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Zeigt dieses Fenster bei jedem Start</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Schließt das Willkommensfenster</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Hotpixel werden entfernt</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>dunkle Bereiche werden optimiert</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Weißabgleich wird berechnet</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Entrauschen wird berechnet</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Die Bilddatei konnte nicht neu geladen werden</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Die neu geladene Bilddatei hat nicht die passene Auflösung</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genug Arbeitsspeicher zur Verfügung.</translation>
    </message>
</context>
<context>
    <name>IShellServices</name>
    <message>
        <source>Informationen</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Maske entfernen</source>
        <translation>Maske entfernen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Entfernt die aktuelle Auswahlmaske, sodass die folgenden Filter wieder auf das ganze Bild wirken.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Füllmethode, mit der der Filter über das darunterliegende Bild gelegt wird, und seine Deckkraft.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Beschränkt den Filter auf einen ausgewählten Bildbereich.</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Maske - Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Beschränkt die folgenden Filter auf detailreiche, strukturierte Bildbereiche.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip MA Maskenstärke</source>
        <translation>Wie stark detailreiche Bereiche ausgewählt werden.</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Maske glätten</translation>
    </message>
    <message>
        <source>tooltip MA Maskenglättung</source>
        <translation>Glättet die Kanten der Maske über den angegebenen Radius.</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Luminanz addieren</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHelligkeit</source>
        <translation>Addiert die Bildhelligkeit zur Maske oder zieht sie ab.</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Maske invertieren</translation>
    </message>
    <message>
        <source>tooltip MA MaskenInvers</source>
        <translation>Kehrt die Maske um, sodass die gegenteiligen Bereiche ausgewählt werden.</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Maske anzeigen</translation>
    </message>
    <message>
        <source>tooltip MA MaskeShow</source>
        <translation>Zeigt die Maske über dem Bild, damit die Auswahl geprüft werden kann.</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Maske - NonDetails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Beschränkt die folgenden Filter auf flächige, detailarme Bildbereiche.</translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>NonDetails</translation>
    </message>
    <message>
        <source>tooltip MA MaskenstärkeNonDetails</source>
        <translation>Wie stark flächige, detailarme Bereiche ausgewählt werden.</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Maske - Luminanz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Beschränkt die folgenden Filter auf Bereiche, die nach ihrer Helligkeit ausgewählt werden.</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>tooltip MA MaskenLuminanz</source>
        <translation>Welcher Helligkeitsbereich ausgewählt wird, von dunkel bis hell.</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Maske - Sättigung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Beschränkt die folgenden Filter auf Bereiche, die nach ihrer Farbsättigung ausgewählt werden.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSättigung</source>
        <translation>Welcher Sättigungsbereich ausgewählt wird, von gedämpften bis zu kräftigen Farben.</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Maske - Farbton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Beschränkt die folgenden Filter auf Bereiche nahe einem gewählten Farbton.</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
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
        <source>tooltip MA MaskenToleranz</source>
        <translation>Wie weit eine Farbe vom gewählten Farbton abweichen darf, um noch ausgewählt zu werden.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip MA Farbtonauswahl</source>
        <translation>Der auszuwählende Farbton; aus dem Bild aufnehmen oder auswählen.</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Maske - Lichter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Beschränkt die folgenden Filter auf die Lichter des Bildes.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHighlights</source>
        <translation>Wie stark die Lichter ausgewählt werden.</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Maske - Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Beschränkt die folgenden Filter auf die Mitteltöne des Bildes.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip MA MaskenMidtones</source>
        <translation>Wie stark die Mitteltöne ausgewählt werden.</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Maske - Schatten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Beschränkt die folgenden Filter auf die Schatten des Bildes.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>tooltip MA MaskenShadows</source>
        <translation>Wie stark die Schatten ausgewählt werden.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Maske - Farbanteil Rot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Beschränkt die folgenden Filter auf Bereiche mit hohem Rotanteil.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>tooltip MA MaskenRotanteil</source>
        <translation>Wie stark Bereiche mit hohem Rotanteil ausgewählt werden.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Maske - Farbanteil Grün</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Beschränkt die folgenden Filter auf Bereiche mit hohem Grünanteil.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenGrünanteil</source>
        <translation>Wie stark Bereiche mit hohem Grünanteil ausgewählt werden.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Maske - Farbanteil Blau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Beschränkt die folgenden Filter auf Bereiche mit hohem Blauanteil.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenBlauanteil</source>
        <translation>Wie stark Bereiche mit hohem Blauanteil ausgewählt werden.</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Maske - MinMax</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Beschränkt die folgenden Filter auf einen Helligkeitsbereich zwischen Schwarz- und Weißpunkt.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSchwarz</source>
        <translation>Dunkelste Helligkeit, die noch zur Maske gehört.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MA MaskenWeiß</source>
        <translation>Hellste Helligkeit, die noch zur Maske gehört.</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Maske - Gradation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Beschränkt die folgenden Filter über eine frei gezeichnete Kurve der Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation</source>
        <translation>Kurve, die festlegt, wie stark jede Helligkeit ausgewählt wird.</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Maske - Hauttöne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Beschränkt die folgenden Filter auf Hauttöne.</translation>
    </message>
    <message>
        <source>Hauttöne</source>
        <translation>Hauttöne</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>wenige</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>viele</translation>
    </message>
    <message>
        <source>tooltip MA SkinColor Strength</source>
        <translation>Wie breit der ausgewählte Bereich der Hauttöne ist.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Entrauschen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Entfernt Helligkeitsrauschen mit einem patchbasierten Filter, der Kanten und feine Details erhält.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>tooltip Schärfe</source>
        <translation>Wie viel Schärfe erhalten bleibt: niedrige Werte erhalten mehr Details, hohe Werte glätten stärker.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>tooltip Qualität</source>
        <translation>Qualität des Filters; höhere Werte liefern bessere Ergebnisse, dauern aber länger.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip Maskierung</source>
        <translation>Kurve, die festlegt, wie stark der Filter bei jeder Helligkeit des Bildes wirkt.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Schärfen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Schärft das Bild gegenüber einem patchbasierten Mittelwert, was Halos und verstärktes Rauschen vermeidet.</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>tooltip Stärke</source>
        <translation>Stärke des Effekts.</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Entrauschen (Median)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Entfernt Störpixel und feines Korn mit einem 3 × 3-Medianfilter.</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Entrauschen (Min-Max)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Glättet Helligkeitsrauschen und erhält dabei Farben und den Kontrast von Kanten.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Verringert Rauschen, indem jedes Pixel mit dem Mittel seiner Nachbarn ähnlicher Helligkeit gemischt wird.</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Entrauschen Farbwolken</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Entfernt großflächiges, fleckiges Farbrauschen (Farbwolken) aus dem Bild.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Radius des Bereichs um jedes Pixel, den der Filter berücksichtigt.</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Entrauschen (Banding)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Glättet Streifenbildung und Stufen in weichen Verläufen.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip Intensität</source>
        <translation>Intensität des Effekts.</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation>Mask Entrauschen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Entfernt Helligkeitsrauschen mit dem HD-Filter nur dort, wo eine Detailmaske es zulässt, und schont feine Details.</translation>
    </message>
    <message>
        <source>tooltip Details</source>
        <translation>Wie stark feine Details berücksichtigt werden.</translation>
    </message>
    <message>
        <source>tooltip Maske glätten</source>
        <translation>Glättet die Kanten der Detailmaske über den angegebenen Radius.</translation>
    </message>
    <message>
        <source>tooltip Luminanz addieren</source>
        <translation>Addiert die Bildhelligkeit zur Detailmaske oder zieht sie ab.</translation>
    </message>
    <message>
        <source>tooltip Maske invertieren</source>
        <translation>Kehrt die Detailmaske um, sodass der Filter auf die gegenteiligen Bereiche wirkt.</translation>
    </message>
    <message>
        <source>tooltip Maske anzeigen</source>
        <translation>Zeigt die Detailmaske über dem Bild, damit sie geprüft werden kann.</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Mask Schärfen Luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Schärft mit dem HD-Filter nur dort, wo eine Detailmaske es zulässt, und schont flächige Bereiche.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Erhöht den Kontrast im feinsten Maßstab, damit das Bild knackiger wirkt.</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Lässt dunkle Bereiche in benachbarte helle Bereiche hineinwachsen.</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Radius</source>
        <translation>Wie weit die Bereiche in ihre Umgebung hineinwachsen.</translation>
    </message>
    <message>
        <source>tooltip EH Erode Schärfe</source>
        <translation>Schärfe der Erosion: weich blendet sanft über, scharf ergibt harte Kanten.</translation>
    </message>
    <message>
        <source>tooltip EH Erode Maskierung</source>
        <translation>Kurve, die festlegt, wie stark die Erosion bei jeder Helligkeit wirkt.</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Lässt helle Bereiche in benachbarte dunkle Bereiche hineinwachsen.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Schärfe</source>
        <translation>Schärfe der Dilatation: weich blendet sanft über, scharf ergibt harte Kanten.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Maskierung</source>
        <translation>Kurve, die festlegt, wie stark die Dilatation bei jeder Helligkeit wirkt.</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Artefakte reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Verringert Kompressionsartefakte und Streifenbildung und schließt mit einem feinen Dithering ab.</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Korrektur</source>
        <translation>Wie stark Kompressionsartefakte korrigiert werden.</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Streuung</source>
        <translation>Wie weit die Korrektur um jedes Artefakt verteilt wird.</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Dither</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Dithering</source>
        <translation>Stärke des feinen Ditherings, das verbleibende Stufen verbirgt.</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Dither (Floyd Steinberg)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Wendet Floyd-Steinberg-Fehlerdiffusion an, um Streifen in Verläufen zu verbergen.</translation>
    </message>
    <message>
        <source>tooltip EH DitherFS Dithering</source>
        <translation>Stärke des Fehlerdiffusions-Ditherings.</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Kantenverstärker</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Verstärkt grobe und feine Details mit einem kantenerhaltenden Filter.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Makrodetail</translation>
    </message>
    <message>
        <source>tooltip Makrodetail</source>
        <translation>Verstärkt grobe Strukturen.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip Mikrodetail</source>
        <translation>Verstärkt feine Strukturen.</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Farbton Kantenverstärker</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Verstärkt grobe und feine Details nur in Bereichen eines gewählten Farbtons.</translation>
    </message>
    <message>
        <source>tooltip Farbton</source>
        <translation>Die Farbe bzw. der Farbton, den der Effekt verwendet.</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Entrauschen (Iterativ)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Verringert Rauschen in mehreren Durchgängen über einen gewählten Radius.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>tooltip Iterationen</source>
        <translation>Anzahl der Durchgänge; mehr Durchgänge ergeben eine stärkere Wirkung.</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Himmel entrauschen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Glättet Rauschen nur in Bereichen der gewählten Himmelsfarbe und lässt den Rest unberührt.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Himmelfarbe</translation>
    </message>
    <message>
        <source>tooltip Himmelfarbe</source>
        <translation>Die Farbe der zu glättenden Bereiche, meist der Himmel.</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Verschiebt das Bild horizontal und vertikal.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Horizontal</source>
        <translation>Horizontaler Betrag des Effekts.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>tooltip Vertikal</source>
        <translation>Vertikaler Betrag des Effekts.</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Aufloesen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Verstreut die Pixel zufällig innerhalb eines Radius, als ob sich das Bild auflöst.</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>tooltip Zufall</source>
        <translation>Anteil des Zufalls am Effekt.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Wie stark das Ergebnis geglättet wird.</translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation>Spiegelung links-rechts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Spiegelt eine Bildhälfte an einer senkrechten Achse auf die andere.</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>tooltip Richtung</source>
        <translation>Welche Seite auf die andere gespiegelt wird.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip Position</source>
        <translation>Position des Effekts im Bild; zum Verschieben die Markierung ziehen.</translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation>Spiegelung oben-unten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Spiegelt eine Bildhälfte an einer waagerechten Achse auf die andere.</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation>Motiv verkleinern</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Verkleinert das Bild um ein gewähltes Zentrum und lässt einen Rand darum frei.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation>halbiert</translation>
    </message>
    <message>
        <source>tooltip Zoom</source>
        <translation>Vergrößert oder verkleinert das Bild.</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Zentrum</translation>
    </message>
    <message>
        <source>tooltip Zentrum</source>
        <translation>Zentrum des Effekts; zum Verschieben die Markierung ziehen.</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Perspektive korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Korrigiert die vertikale und horizontale Perspektive und zoomt um ein Zentrum.</translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation>2-fach</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Horizont ausrichten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Dreht das Bild um wenige Grad, um einen schiefen Horizont auszurichten.</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Bogenminuten</translation>
    </message>
    <message>
        <source>tooltip Bogenminuten</source>
        <translation>Drehwinkel in Bogenminuten.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Dreht das Bild frei, mit einer wahlweisen Verdrehung, die zum Rand hin zunimmt.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>tooltip Winkel</source>
        <translation>Drehwinkel.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>tooltip Twist</source>
        <translation>Zusätzliche Verdrehung, die zum Rand hin zunimmt.</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Zieht oder drückt das Bild innerhalb eines Rings um das Zentrum.</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>anziehen</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>abstoßen</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>tooltip Größe</source>
        <translation>Größe des Effekts.</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Wölbt das Bild um eine gewählte Position nach außen.</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Verzerrung</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>tooltip Verzerrung</source>
        <translation>Stärke der Verzerrung.</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Verwirbeln</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Verdreht das Bild innerhalb einer Kreisscheibe zu einem Wirbel.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Korrigiert die tonnen- oder kissenförmige Verzeichnung des Objektivs.</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Kissen</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>manueller Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Spreizt den Tonwertumfang zwischen einem selbst gesetzten Schwarz- und Weißpunkt.</translation>
    </message>
    <message>
        <source>tooltip Schwarzpunkt</source>
        <translation>Helligkeit, die zu reinem Schwarz wird.</translation>
    </message>
    <message>
        <source>tooltip Weißpunkt</source>
        <translation>Helligkeit, die zu reinem Weiß wird.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>automatischer Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Spreizt den Tonwertumfang automatisch, sodass das Bild den vollen Bereich von Schwarz bis Weiß nutzt.</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Percentile justieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Bildet die Helligkeitsperzentile von Schatten, Mitteltönen und Lichtern auf die eingestellten Werte ab.</translation>
    </message>
    <message>
        <source>tooltip Schatten</source>
        <translation>Passt die Schatten an.</translation>
    </message>
    <message>
        <source>tooltip Mitteltöne</source>
        <translation>Passt die Mitteltöne an.</translation>
    </message>
    <message>
        <source>tooltip Lichter</source>
        <translation>Passt die Lichter an.</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Belichtung einstellen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Ändert die Belichtung des Bildes in Lichtwertstufen, als wäre das Foto heller oder dunkler aufgenommen worden.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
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
        <translation>Ändert die Belichtung.</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Justieren</translation>
    </message>
    <message>
        <source>-1 ev</source>
        <translation>-1 ev</translation>
    </message>
    <message>
        <source>1 ev</source>
        <translation>1 ev</translation>
    </message>
    <message>
        <source>tooltip Justieren</source>
        <translation>Feineinstellung der Belichtung innerhalb eines Lichtwerts.</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normalisieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Gleicht die Helligkeit von Schatten und Lichtern aus.</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Gradationskurve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Passt die Helligkeit mit einer frei gezeichneten Gradationskurve an und erhält dabei die Farben.</translation>
    </message>
    <message>
        <source>tooltip Gradationskurve</source>
        <translation>Gradationskurve: die Punkte ziehen, um die Helligkeit jedes Tonwerts zu ändern.</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Gradationskurve (logarithm.)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Passt die Helligkeit mit einer Gradationskurve auf logarithmischer Skala an, für feinere Kontrolle der Schatten.</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Graustufenumwandlung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Wandelt das Bild in Schwarzweiß um, mit einstellbaren Anteilen von sechs Farbbereichen.</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Rotanteil</translation>
    </message>
    <message>
        <source>tooltip Rotanteil</source>
        <translation>Anteil der Rottöne.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Gelbanteil</translation>
    </message>
    <message>
        <source>tooltip Gelbanteil</source>
        <translation>Anteil der Gelbtöne.</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Grünanteil</translation>
    </message>
    <message>
        <source>tooltip Grünanteil</source>
        <translation>Anteil der Grüntöne.</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Cyananteil</translation>
    </message>
    <message>
        <source>tooltip Cyananteil</source>
        <translation>Anteil der Cyantöne.</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Blauanteil</translation>
    </message>
    <message>
        <source>tooltip Blauanteil</source>
        <translation>Anteil der Blautöne.</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Violettanteil</translation>
    </message>
    <message>
        <source>tooltip Violettanteil</source>
        <translation>Anteil der Violetttöne.</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Licht/Schatten anpassen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Beschneidet und passt die Lichter und die Schatten getrennt an.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Lichter abschneiden</translation>
    </message>
    <message>
        <source>tooltip Lichter abschneiden</source>
        <translation>Helligkeit, oberhalb der die Lichter beschnitten werden.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Schatten abschneiden</translation>
    </message>
    <message>
        <source>tooltip Schatten abschneiden</source>
        <translation>Helligkeit, unterhalb der die Schatten beschnitten werden.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Lichter anpassen</translation>
    </message>
    <message>
        <source>tooltip Lichter anpassen</source>
        <translation>Hellt die Lichter auf oder ab.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Schatten anpassen</translation>
    </message>
    <message>
        <source>tooltip Schatten anpassen</source>
        <translation>Hellt die Schatten auf oder ab.</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Helligkeit Kontrast Gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Stellt Helligkeit, Kontrast und Gamma des Bildes ein.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Helligkeit</source>
        <translation>Hellt das Bild auf oder dunkelt es ab.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip Kontrast</source>
        <translation>Erhöht oder senkt den Kontrast.</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma Korrektur</translation>
    </message>
    <message>
        <source>tooltip Gamma Korrektur</source>
        <translation>Hellt die Mitteltöne auf oder ab, ohne Schwarz und Weiß zu ändern.</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Spitzlichter wiederherstellen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Dunkelt große helle Flächen ab, um Zeichnung in ausgefressenen Lichtern zurückzuholen.</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach Bypass</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Ahmt den Bleach-Bypass-Filmlook mit höherem Kontrast und gedämpften Farben nach.</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Entfärbung</translation>
    </message>
    <message>
        <source>tooltip Entfärbung</source>
        <translation>Wie stark die Farben entzogen werden.</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Local Contour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Verstärkt örtliche Konturen, indem jedes Pixel mit einem kantenerhaltenden Mittel seiner Umgebung verglichen wird.</translation>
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
        <source>Weicher Kontrast</source>
        <translation>Weicher Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Erhöht den Kontrast weich durch Vergleich des Bildes mit einer stark weichgezeichneten Kopie.</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Hebt Details weich gegenüber einer weichgezeichneten Kopie des Bildes hervor.</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Randlicht-Verteilung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Hellt das Bild zu jedem seiner vier Ränder hin weich auf oder ab.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>tooltip Links</source>
        <translation>Hellt das Bild zum linken Rand hin auf oder ab.</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>tooltip Rechts</source>
        <translation>Hellt das Bild zum rechten Rand hin auf oder ab.</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>tooltip Oben</source>
        <translation>Hellt das Bild zum oberen Rand hin auf oder ab.</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>tooltip Unten</source>
        <translation>Hellt das Bild zum unteren Rand hin auf oder ab.</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Veiling Glare</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Entfernt den Schleier aus Streulicht und Dunst durch Erhöhen des lokalen Kontrasts.</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Local Contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Erhöht oder senkt den Kontrast jedes Pixels gegenüber einem kantenerhaltenden Mittel seiner Umgebung.</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Local Contrast (Mask)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Lokaler Kontrast mit einstellbarer Detailmaske, die bestimmt, wo der Effekt wirkt.</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Lichttuner</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Beleuchtet das Bild als Relief neu aus einer gewählten Lichtrichtung.</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Lichtschärfe</translation>
    </message>
    <message>
        <source>tooltip Lichtschärfe</source>
        <translation>Wie scharf das Licht auf das Relief fällt.</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>manueller RGB-Punkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Setzt die Schwarz- und Weißpunkte des Rot-, Grün- und Blaukanals getrennt.</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>tooltip Dunkelrot</source>
        <translation>Schwarzpunkt des Rotkanals.</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Hellrot</translation>
    </message>
    <message>
        <source>tooltip Hellrot</source>
        <translation>Weißpunkt des Rotkanals.</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>tooltip Dunkelgrün</source>
        <translation>Schwarzpunkt des Grünkanals.</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>tooltip Hellgrün</source>
        <translation>Weißpunkt des Grünkanals.</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>tooltip Dunkelblau</source>
        <translation>Schwarzpunkt des Blaukanals.</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>tooltip Hellblau</source>
        <translation>Weißpunkt des Blaukanals.</translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation>Normalisieren (RGB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Gleicht Schatten und Lichter für jeden Farbkanal getrennt aus.</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Schatten rot</translation>
    </message>
    <message>
        <source>tooltip Schatten rot</source>
        <translation>Gleicht die Schatten des Rotkanals aus.</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Lichter rot</translation>
    </message>
    <message>
        <source>tooltip Lichter rot</source>
        <translation>Gleicht die Lichter des Rotkanals aus.</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Schatten grün</translation>
    </message>
    <message>
        <source>tooltip Schatten grün</source>
        <translation>Gleicht die Schatten des Grünkanals aus.</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Lichter grün</translation>
    </message>
    <message>
        <source>tooltip Lichter grün</source>
        <translation>Gleicht die Lichter des Grünkanals aus.</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Schatten blau</translation>
    </message>
    <message>
        <source>tooltip Schatten blau</source>
        <translation>Gleicht die Schatten des Blaukanals aus.</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Lichter blau</translation>
    </message>
    <message>
        <source>tooltip Lichter blau</source>
        <translation>Gleicht die Lichter des Blaukanals aus.</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Farbkanal Gradation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Passt den Rot-, Grün- und Blaukanal jeweils mit einer eigenen Gradationskurve an.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip Rot</source>
        <translation>Einstellung für den Rotkanal bzw. die Rottöne.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip Grün</source>
        <translation>Einstellung für den Grünkanal bzw. die Grüntöne.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip Blau</source>
        <translation>Einstellung für den Blaukanal bzw. die Blautöne.</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation>Farbkanal Gradation (logarithm.)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Passt jeden Farbkanal mit einer eigenen Gradationskurve auf logarithmischer Skala an.</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Legt einen Farbfilter über das Bild wie vor das Objektiv.</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Farbleuchtkraft</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Erhöht oder senkt die Sättigung aller Farben.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Erhöht die Sättigung schwacher Farben stärker als die kräftiger Farben.</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>tooltip Dynamik</source>
        <translation>Erhöht oder senkt die Dynamik der Farben.</translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation>Farbdynamik (Smart)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance</source>
        <translation>Erhöht die Dynamik schwacher Farben und schützt dabei Hauttöne und kräftige Farben.</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Licht/Schatten färben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Erhöht oder senkt die Farbigkeit der Lichter und der Schatten getrennt.</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Lichter färben</translation>
    </message>
    <message>
        <source>tooltip Lichter färben</source>
        <translation>Farbigkeit der Lichter.</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Schatten färben</translation>
    </message>
    <message>
        <source>tooltip Schatten färben</source>
        <translation>Farbigkeit der Schatten.</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Originalbild einblenden</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Blendet das unbearbeitete Originalbild wieder über das Ergebnis.</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Farbton hinzumischen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Mischt eine gewählte Farbe in das ganze Bild.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Macht das Bild wärmer oder kühler über eine Farbtemperatur in Kelvin.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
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
        <translation>Farbtemperatur des Lichts in Kelvin, von kalt bis warm.</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>RGB Transformation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Setzt Schwarzpunkt, Gamma und Weißpunkt für jeden Farbkanal.</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>tooltip Gamma</source>
        <translation>Gamma des Farbkanals.</translation>
    </message>
    <message>
        <source>gewogene Farbkanäle</source>
        <translation>gewogene Farbkanäle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Spreizt jeden Farbkanal entsprechend seinem Gewicht im Bild.</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spreizung</translation>
    </message>
    <message>
        <source>tooltip Spreizung</source>
        <translation>Wie stark der Farbkanal gespreizt wird.</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Farbton Sättigung Belichtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Dreht den Farbton und ändert Sättigung und Belichtung des ganzen Bildes.</translation>
    </message>
    <message>
        <source>tooltip Sättigung</source>
        <translation>Erhöht oder senkt die Sättigung.</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Farbton korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Ändert Farbton, Sättigung und Belichtung nur von Farben nahe einem gewählten Farbton.</translation>
    </message>
    <message>
        <source>tooltip Toleranz</source>
        <translation>Wie weit eine Farbe vom gewählten Farbton abweichen darf, um noch geändert zu werden.</translation>
    </message>
    <message>
        <source>Farbtonauswahl</source>
        <translation>Farbtonauswahl</translation>
    </message>
    <message>
        <source>tooltip Farbtonauswahl</source>
        <translation>Der zu ändernde Farbton; aus dem Bild aufnehmen oder auswählen.</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Kehrt das Bild in sein Negativ um.</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Sepia Tönung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Tont das Bild in Sepia oder einer anderen gewählten Farbe.</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Farbkanal Gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Wendet auf jeden Farbkanal ein eigenes Gamma an.</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Gamma Rotanteil</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>geringer</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stärker</translation>
    </message>
    <message>
        <source>tooltip Gamma Rotanteil</source>
        <translation>Gamma des Rotkanals.</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Gamma Grünanteil</translation>
    </message>
    <message>
        <source>tooltip Gamma Grünanteil</source>
        <translation>Gamma des Grünkanals.</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Gamma Blauanteil</translation>
    </message>
    <message>
        <source>tooltip Gamma Blauanteil</source>
        <translation>Gamma des Blaukanals.</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Erhöht oder senkt die Sättigung von acht Farbfamilien getrennt.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Orange</source>
        <translation>Sättigung der Orangetöne.</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>tooltip Gelb</source>
        <translation>Betrag für die Gelbtöne.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>tooltip Himmelblau</source>
        <translation>Betrag für die himmelblauen Töne.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>tooltip Königsblau</source>
        <translation>Sättigung der königsblauen Töne.</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>tooltip Lila</source>
        <translation>Sättigung der lila Töne.</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>tooltip Magenta</source>
        <translation>Sättigung der Magentatöne.</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Verschiebt die Farben zwischen Cyan und Rot, Magenta und Grün sowie Gelb und Blau.</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-Rot</translation>
    </message>
    <message>
        <source>tooltip Cyan-Rot</source>
        <translation>Verschiebt die Farben zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-Grün</translation>
    </message>
    <message>
        <source>tooltip Magenta-Grün</source>
        <translation>Verschiebt die Farben zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Gelb-Blau</translation>
    </message>
    <message>
        <source>tooltip Gelb-Blau</source>
        <translation>Verschiebt die Farben zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Farbkanäle mischen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Mischt Paare von Farbkanälen ineinander.</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Rot-Grün</translation>
    </message>
    <message>
        <source>tooltip Rot-Grün</source>
        <translation>Mischt den Rot- und den Grünkanal.</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Rot-Blau</translation>
    </message>
    <message>
        <source>tooltip Rot-Blau</source>
        <translation>Mischt den Rot- und den Blaukanal.</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Grün-Blau</translation>
    </message>
    <message>
        <source>tooltip Grün-Blau</source>
        <translation>Mischt den Grün- und den Blaukanal.</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>manueller Weißabgleich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Entfernt einen Farbstich, indem eine gewählte Farbe neutral grau wird.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>tooltip Farbe</source>
        <translation>Die vom Effekt verwendete Farbe bzw. wie stark die Farbe erhalten bleibt.</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>graue Tinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Bleicht das Bild zum Weiß hin, gewichtet nach seiner Helligkeit.</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Bleichung</translation>
    </message>
    <message>
        <source>tooltip Bleichung</source>
        <translation>Wie stark das Bild zum Weiß hin gebleicht wird.</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Rote Augen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Entfernt durch Blitzlicht verursachte rote Augen.</translation>
    </message>
    <message>
        <source>tooltip Korrektur</source>
        <translation>Stärke der Korrektur.</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Color Contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Erhöht den lokalen Kontrast der Farben gegenüber ihrer Umgebung.</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>automatischer lokaler Weißabgleich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Entfernt örtliche Farbstiche automatisch aus jedem Bildbereich.</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Farbtöne anpassen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Dreht den Farbton von sechs Farbfamilien getrennt.</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>links drehen</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>rechts drehen</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip Cyan</source>
        <translation>Betrag für die Cyantöne.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>tooltip Violett</source>
        <translation>Betrag für die Violetttöne.</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Farbtöne belichten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Hellt sechs Farbfamilien getrennt auf oder ab.</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Foto-Reflektor</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Fügt Licht einer gewählten Farbe aus einer gewählten Richtung hinzu, wie ein Reflektor.</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>C64 Farben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Reduziert das Bild auf eine feste 16-Farben-Palette in groben Zellen wie ein früher Heimcomputer.</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fein</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grob</translation>
    </message>
    <message>
        <source>tooltip CO C64 Raster</source>
        <translation>Größe der Pixelzellen.</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Beleuchtet das Bild für eine gewählte Tageszeit neu.</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>0 Uhr</source>
        <translation>0 Uhr</translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation>24 Uhr</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Uhrzeit</source>
        <translation>Tageszeit, deren Licht das Bild annimmt.</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Maskierung</source>
        <translation>Kurve, die festlegt, wie stark das neue Licht bei jeder Helligkeit wirkt.</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Jahreszeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Verschiebt die Farben des Bildes zu einem gewählten Tag des Jahres.</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>tooltip CO Jahreszeit Tag</source>
        <translation>Tag des Jahres, dessen Farben das Bild annimmt.</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>chromatische Aberrationen korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Entfernt Farbsäume neben Kanten und erhält dabei die Helligkeitsstruktur.</translation>
    </message>
    <message>
        <source>tooltip CO CA Radius</source>
        <translation>Größe der Umgebung, in der Farbsäume gesucht werden.</translation>
    </message>
    <message>
        <source>tooltip CO CA Schärfe</source>
        <translation>Wie stark Farbsäume entfernt werden.</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Farbton Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Glättet nur die Bereiche eines gewählten Farbtons und erhält dabei Kanten.</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Bildleuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Lässt die hellen Bereiche des Bildes in einem Licht der gewählten Farbtemperatur leuchten.</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>kalt</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation>Neon Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Lässt Bereiche einer gewählten Farbe wie Neonröhren leuchten.</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>tooltip Weichheit</source>
        <translation>Weichheit des Leuchtens.</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>tooltip Abdunkeln</source>
        <translation>Wie stark das Bild unter dem Leuchten abgedunkelt wird.</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Intensives Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Lässt die hellen Farbbereiche intensiv leuchten.</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>tooltip Leuchten</source>
        <translation>Stärke des Leuchtens.</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Gauss-Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Zeichnet das ganze Bild gleichmäßig weich.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Legt einen weichen Schein über eine abgedunkelte Kopie des Bildes.</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Farbkanal Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Zeichnet den Rot-, Grün- und Blaukanal unterschiedlich stark weich.</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>kantenerhaltende Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Glättet das Bild und hält dabei seine Kanten scharf.</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Kirlian Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Fügt leuchtende Schlieren entlang der Konturen hinzu, wie bei der Kirlian-Fotografie.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glättung</source>
        <translation>Wie stark das Bild vor dem Zeichnen des Leuchtens geglättet wird.</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>kurz</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>lang</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Länge</source>
        <translation>Länge der leuchtenden Schlieren.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glow</source>
        <translation>Helligkeit des Leuchtens.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Bild</source>
        <translation>Wie viel vom Originalbild sichtbar bleibt.</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Basis</source>
        <translation>Helligkeit der Grundlage unter dem Leuchten.</translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation>Kohäsion</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Kohäsion</source>
        <translation>Wie eng die Schlieren den Konturen folgen.</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Unruhe</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Unruhe</source>
        <translation>Unruhe der Schlieren.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Farbton</source>
        <translation>Farbe, zu der sich das Leuchten verschiebt.</translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation>Kirlian Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Verwischt das Bild weich entlang seiner eigenen Konturen.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Glättung</source>
        <translation>Wie stark das Bild geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Länge</source>
        <translation>Länge des Verwischens entlang der Konturen.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Kohäsion</source>
        <translation>Wie eng das Verwischen den Konturen folgt.</translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation>Verflüssigen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Verwischt das Bild entlang seiner Konturen und nach oben, sodass es zu zerfließen scheint.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Glättung</source>
        <translation>Wie stark das Bild geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Länge</source>
        <translation>Wie weit das Bild zerfließt.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Kohäsion</source>
        <translation>Wie eng das Zerfließen den Konturen folgt.</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Zieht das Bild wie bei einem Zoomeffekt in Streifen zu einem gewählten Zentrum.</translation>
    </message>
    <message>
        <source>tooltip Länge</source>
        <translation>Länge der Strahlen.</translation>
    </message>
    <message>
        <source>matt</source>
        <translation>matt</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation>leuchtend</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Verwandelt den Bildteil unter einem Horizont in eine Wasserspiegelung des Teils darüber.</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Intensität</source>
        <translation>Stärke der Spiegelung.</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>flach</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Winkel</source>
        <translation>Blickwinkel auf die Wasseroberfläche, von 1:1 bis flach.</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Brechung</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Brechung</source>
        <translation>Stärke der Wellen auf dem Wasser.</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizont</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Horizont</source>
        <translation>Horizont, an dem das Bild gespiegelt wird; zum Setzen die Markierung ziehen.</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Pinselzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Malt das Bild mit flachen Farbtupfern.</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>tooltip AR Painting Pinsel</source>
        <translation>Größe der Pinseltupfer.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Schärfe</source>
        <translation>Wie fein Farben unterschieden werden, von fein bis grob.</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Bewegungsunschärfe reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Verringert Bewegungsunschärfe entlang einer gezogenen Richtung durch Schärfen gegen den Mittelwert in dieser Richtung.</translation>
    </message>
    <message>
        <source>tooltip LE Bewegung Richtung</source>
        <translation>Richtung und Länge der Bewegung; die Enden der Linie ziehen.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettierung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Dunkelt das Bild um ein gewähltes Zentrum zu den Rändern hin ab, hellt es auf oder tönt es.</translation>
    </message>
    <message>
        <source>tooltip LE Vignette Intensität</source>
        <translation>Dunkelt das Bild zu den Rändern hin ab (links) oder hellt es auf (rechts).</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>tooltip LE Vignette Schärfe</source>
        <translation>Wie abrupt die Vignette von der Mitte zu den Rändern hin abfällt.</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>tooltip LE Seitenverhältnis</source>
        <translation>Form des Effekts: ein Kreis oder eine Ellipse, die den Seiten des Bildes folgt.</translation>
    </message>
    <message>
        <source>tooltip LE Vignette Farbton</source>
        <translation>Farbe, mit der die Randzone getönt wird; Weiß oder ein Grau lässt die Farben unverändert.</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Helligkeitsverlauf</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Hellt das Bild mit dem Abstand von einer Linie zunehmend auf oder dunkelt es ab, wie ein Verlaufsfilter.</translation>
    </message>
    <message>
        <source>tooltip LE Verlauf Helligkeit</source>
        <translation>Helligkeit abseits der Linie: links dunkler, rechts heller.</translation>
    </message>
    <message>
        <source>tooltip LE Verlauf Weichheit</source>
        <translation>Wie weich der Effekt mit dem Abstand von der Linie zunimmt.</translation>
    </message>
    <message>
        <source>tooltip LE Verlauf Position</source>
        <translation>Die Linie, an der das Bild unverändert bleibt; zum Verschieben ihre Enden ziehen.</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Tönt das Bild mit einer Farbe, die mit dem Abstand von einer Linie zunimmt.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>schmal</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>breit</translation>
    </message>
    <message>
        <source>tooltip LE Verlauf Breite</source>
        <translation>Wie schnell die Tönung mit dem Abstand von der Linie zunimmt.</translation>
    </message>
    <message>
        <source>tooltip LE Verlauf Intensität</source>
        <translation>Wie viel der ursprünglichen Helligkeit unter der Tönung erhalten bleibt.</translation>
    </message>
    <message>
        <source>tooltip LE Verlauf Farbton</source>
        <translation>Farbe des Verlaufs abseits der Linie.</translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation>gerichtete Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Zeichnet das Bild entlang einer gezogenen Richtung weich, als hätte sich die Kamera bewegt, wahlweise mit Leuchten.</translation>
    </message>
    <message>
        <source>tooltip LE Bewegung Leuchten</source>
        <translation>Lässt das weichgezeichnete Bild leuchten: links matt, rechts leuchtend.</translation>
    </message>
    <message>
        <source>horizontale Weichzeichnung</source>
        <translation>horizontale Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Zeichnet das Bild entlang seiner Zeilen weich, wahlweise mit Leuchten.</translation>
    </message>
    <message>
        <source>tooltip LE Bewegung Länge</source>
        <translation>Länge der Weichzeichnung; die Enden der Linie ziehen.</translation>
    </message>
    <message>
        <source>vertikale Weichzeichnung</source>
        <translation>vertikale Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Zeichnet das Bild entlang seiner Spalten weich, wahlweise mit Leuchten.</translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation>Kreis-Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Zeichnet das Bild in einer Drehung um seine Mitte weich.</translation>
    </message>
    <message>
        <source>tooltip LE Kreis Länge</source>
        <translation>Länge der Weichzeichnung um die Bildmitte.</translation>
    </message>
    <message>
        <source>tooltip LE Kreis Winkel</source>
        <translation>Winkel und Richtung der Drehung um die Mitte.</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Hält eine scharfe Zone um ein gewähltes Zentrum und zeichnet das Bild außerhalb kantenerhaltend weich.</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip LE Fokus Weichzeichnung</source>
        <translation>Stärke der Weichzeichnung außerhalb der scharfen Zone.</translation>
    </message>
    <message>
        <source>tooltip LE Fokus Radius</source>
        <translation>Größe der scharfen Zone um das Zentrum.</translation>
    </message>
    <message>
        <source>tooltip LE Fokus Zentrum</source>
        <translation>Zentrum der scharfen Zone.</translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation>Licht-Bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Geformte Unschärfe, als Licht über das Bild gelegt: Lichter werden zu leuchtenden Lichtflecken der gewählten Form.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>tooltip LE Bokeh Typ</source>
        <translation>Form der Blende, die die unscharfen Lichtflecken bildet.</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>tooltip LE Bokeh Unschärfe</source>
        <translation>Größe der Unschärfe und der Lichtflecken.</translation>
    </message>
    <message>
        <source>tooltip LE Bokeh Winkel</source>
        <translation>Drehung der Blendenform.</translation>
    </message>
    <message>
        <source>tooltip LE Bokeh Leuchten</source>
        <translation>Wie stark helle Bereiche die Unschärfe bestimmen und leuchten.</translation>
    </message>
    <message>
        <source>tooltip LE Bokeh Sättigung</source>
        <translation>Farbsättigung des unscharfen Bildes.</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>tooltip LE Bokeh Präzision</source>
        <translation>Auflösung, mit der die Unschärfe berechnet wird: feiner ist genauer, aber langsamer.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Körnung hinzufügen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Fügt feines monochromes Filmkorn hinzu, nach Helligkeit gewichtet; bei einem Standbild bei jedem Lauf gleich.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip GR Körnung</source>
        <translation>Stärke der hinzugefügten Körnung.</translation>
    </message>
    <message>
        <source>tooltip GR Glättung</source>
        <translation>Glättet die Körnung: höhere Werte ergeben größere, weichere Kornballungen.</translation>
    </message>
    <message>
        <source>tooltip GR Maskierung</source>
        <translation>Stärke der Körnung abhängig von der Bildhelligkeit: von den Tiefen links bis zu den Lichtern rechts.</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Fraktales_Korn</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Fraktales Korn über viele Größenstufen aufgebaut, von fein bis klumpig, nach Helligkeit gewichtet.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip GR ISO</source>
        <translation>Filmempfindlichkeit: höhere ISO-Werte ergeben eine stärkere Körnung.</translation>
    </message>
    <message>
        <source>tooltip GR Zufall</source>
        <translation>Wählt ein anderes, reproduzierbares Kornmuster gleichen Charakters.</translation>
    </message>
    <message>
        <source>tooltip GR Iterationen</source>
        <translation>Anzahl der Auflösungsstufen, aus denen die Körnung aufgebaut wird: mehr Stufen ergeben eine feinere, natürlichere Struktur.</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analoges_Korn</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Analoges Korn aus Kornformen in mehreren Lagen aufgetragen, mit einer Tönung je Kanal.</translation>
    </message>
    <message>
        <source>tooltip GR Typ</source>
        <translation>Form des Korns, von feinen bis zu groben Silberhalogenid-Kristallen.</translation>
    </message>
    <message>
        <source>tooltip GR Größe</source>
        <translation>Größe der Kornpartikel.</translation>
    </message>
    <message>
        <source>tooltip GR Farbton</source>
        <translation>Farbe der Körnung: jeder Kanal erhält Körnung im Verhältnis zu seinem Anteil an der Farbe.</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Weißkorrektur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Korrigiert Helligkeit und Farbstich der Lichter und Schatten getrennt, um die mittlere Helligkeit des Bildes.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>tooltip Weiß</source>
        <translation>Dunkelt die Lichter ab (links) oder hellt sie auf (rechts).</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>tooltip Schwarz</source>
        <translation>Dunkelt die Schatten ab (links) oder hellt sie auf (rechts).</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>gewogener Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Spreizt den Tonwertumfang symmetrisch: Schwarz- und Weißpunkt rücken gemeinsam nach innen.</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Nebel reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Entfernt Dunst: spreizt den Tonwertumfang, dämpft die Lichter und erhöht den lokalen Kontrast.</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Histogramm Abgleich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Nähert die Gradationskurve dem kumulierten Histogramm des Bildes an und verteilt die Tonwerte gleichmäßiger.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Dunkelt das Bild ab (links) oder hellt es auf (rechts) mit einer Kurve, die tiefste Schatten und hellste Lichter schont.</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>tooltip Kompression</source>
        <translation>Staucht die Tonwerte zur Mitte, je weiter die Intensität von ihrer Mitte abweicht.</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polfilter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Wie ein Polfilter: tiefere Farben, mehr lokaler Kontrast und ruhigere Lichter.</translation>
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
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Bilder laden</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Bildausrichtung</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Belichtungsoptimierung</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Druck wird vorbereitet</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Belichtungsreihe analysieren</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Signifikanz-Prüfung</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Nicht signifikante Bilder entfernen...</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Undo-Daten bereinigen</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web-Animation</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Systemtexturen werden geladen...</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Neuberechnung</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Bildsequenz Stapeln</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Gestapeltes Bild wird gespeichert...</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Textur erzeugen</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Texturdatenbank einladen</translation>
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
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>Megapixel/Sekunde</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Programmstarts</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Laden &amp; Speichern</translation>
    </message>
    <message>
        <source>Videos eingeladen</source>
        <translation>Videos eingeladen</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Ergebnisbilder gespeichert</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Bestehende Projekte eingeladen</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Neue Projekte angelegt</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Größte geladene Bilddatei (in Megapixel)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>An Externe Programme übertragene Bilddateien</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Gesicherte Wiederherstellungspunkte</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Geladene Wiederherstellungspunkte</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Einzelbilder per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Videos per Drag &amp; Drop geladen</source>
        <translation>Videos per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projekte per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Ordner per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Addons importiert</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Addons entfernt</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-Processing &amp; Voreinstellungen</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Aufwendigste Berechnung (in Sekunden)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Voreinstellungen erzeugt</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Voreinstellungen gelöscht</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Voreinstellungen umbenannt</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Modulnutzung</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF-Informationen geöffnet</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogramm geöffnet</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Vergleichsfenster geöffnet</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Grenzpixelanzeige angesehen</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Einstellungen geöffnet</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark geöffnet</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Hilfe geöffnet</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Homepage aufgerufen</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>About Fenster angezeigt</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Fenster zurückgesetzt</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Zusatzfunktionen</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Belichtungsreihe horizontal gespiegelt</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Belichtungsreihe vertikal gespiegelt</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Belichtungsreihe nach links rotiert</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Belichtungsreihe nach rechts rotiert</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Tavrel Kestrova Projektdatei</source>
        <translation>Tavrel Kestrova Projektdatei</translation>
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
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Galerie wird erstellt</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Vorschaubilder werden erzeugt</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC zum abbrechen</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Bitte einen Moment Geduld</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>verbleibende Berechnungszeit</translation>
    </message>
</context>
</TS>
