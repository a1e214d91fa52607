<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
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
        <translation type="unfinished">Annuler</translation>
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
        <translation type="unfinished">Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished">Non</translation>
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
        <translation>Non compressé (avi)</translation>
    </message>
    <message>
        <source>Video Quality Best</source>
        <translation>Optimale</translation>
    </message>
    <message>
        <source>Video Quality Better</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>Video Quality Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Video Quality Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Video Quality Lowest</source>
        <translation>Minimale</translation>
    </message>
    <message>
        <source>Video Artefact Unchanged</source>
        <translation>Inchangé</translation>
    </message>
    <message>
        <source>Video Artefact Slight</source>
        <translation>Léger</translation>
    </message>
    <message>
        <source>Video Artefact Strong</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Video Artefact Intensive</source>
        <translation>Intensif</translation>
    </message>
    <message>
        <source>Video Artefact Maximal</source>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec :</translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Video Artefact:</source>
        <translation>Artefacts :</translation>
    </message>
    <message>
        <source>Video Speichern</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 px</source>
        <translation>Résolution : %1 x %2 px</translation>
    </message>
    <message>
        <source>Länge: %1  (%2 fps)</source>
        <translation>Durée : %1  (%2 i/s)</translation>
    </message>
    <message>
        <source>Länge: %1</source>
        <translation>Durée : %1</translation>
    </message>
    <message>
        <source>tooltip Video Window Quellvideo Abspielen</source>
        <translation>Lit la vidéo source</translation>
    </message>
    <message>
        <source>tooltip Video Window Zielvideo Abspielen</source>
        <translation>Lit la dernière vidéo enregistrée</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Audio</source>
        <translation>Copie les pistes audio dans la vidéo enregistrée</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Metadata</source>
        <translation>Copie les métadonnées dans la vidéo enregistrée</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipX</source>
        <translation>Retourne la vidéo horizontalement</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipY</source>
        <translation>Retourne la vidéo verticalement</translation>
    </message>
    <message>
        <source>tooltip Video Window Codec</source>
        <translation>Format de la vidéo enregistrée</translation>
    </message>
    <message>
        <source>tooltip Video Window Quality</source>
        <translation>Qualité d&apos;encodage de la vidéo enregistrée</translation>
    </message>
    <message>
        <source>tooltip Video Window Artefact</source>
        <translation>Réduction des artefacts de compression dans chaque image</translation>
    </message>
    <message>
        <source>tooltip Expand Timeline</source>
        <translation>Affiche plus d&apos;images dans la ligne de temps</translation>
    </message>
    <message>
        <source>tooltip Video Window Speichern</source>
        <translation>Enregistre la vidéo avec le traitement actuel</translation>
    </message>
    <message>
        <source>Video Position Start</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>Video Position Left</source>
        <translation>Une seconde en arrière</translation>
    </message>
    <message>
        <source>Video Position Step Left</source>
        <translation>Une image en arrière</translation>
    </message>
    <message>
        <source>Video Position Center</source>
        <translation>Au milieu</translation>
    </message>
    <message>
        <source>Video Position Step Right</source>
        <translation>Une image en avant</translation>
    </message>
    <message>
        <source>Video Position Right</source>
        <translation>Une seconde en avant</translation>
    </message>
    <message>
        <source>Video Position End</source>
        <translation>À la fin</translation>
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
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Version du client</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Une grave erreur de mémoire s&apos;est produite</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Une erreur grave s&apos;est produite</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Un fichier de projet a été enregistré - ce projet sera chargé automatiquement au prochain démarrage normal du programme.</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDRExposureDockWidget tavrel</source>
        <translation>&lt;h3&gt;Série d&apos;expositions&lt;/h3&gt;&lt;p&gt;Affiche la première image de la série ouverte avec son image couleur et sa carte de pondération. Activez ou désactivez l&apos;image pour la fusion HDR, réglez son poids global et sa valeur d&apos;exposition, ou retirez-la de la série.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Pondérations prédéfinies</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Choisit comment les poids globaux des images sont fixés.</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Poids égaux</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Selon la luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Selon la concordance</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Selon la luminance et la concordance</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Active ou désactive l&apos;image pour la fusion HDR.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d&apos;expositions</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Série d&apos;expositions avec %n image</numerusform>
            <numerusform>Série d&apos;expositions avec %n images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthétique</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Cliquez pour afficher l&apos;image dans l&apos;aperçu ; un second clic réaffiche le résultat HDR.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Cliquez pour afficher la carte de pondération dans l&apos;aperçu ; un second clic réaffiche le résultat HDR.</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Crée une image synthétique à partir de cette image.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Poids global</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Importance de l&apos;image dans la fusion HDR.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Valeur d&apos;exposition</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Valeur d&apos;exposition de l&apos;image synthétique.</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>Cette image ne peut pas être supprimée, car c&apos;est actuellement la seule image active.</translation>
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
        <translation>V</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulatif</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Affiche la répartition de la luminosité de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Affiche la répartition du canal rouge.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Affiche la répartition du canal vert.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Affiche la répartition du canal bleu.</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Affiche les répartitions cumulées.</translation>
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
        <translation type="unfinished">Informations</translation>
    </message>
</context>
<context>
    <name>HDRInfoDockWidget</name>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation type="unfinished">Série d&apos;expositions</translation>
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
        <translation type="unfinished">Informations</translation>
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
        <translation type="unfinished">Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished">Non</translation>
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
        <translation type="unfinished">Annuler</translation>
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
        <translation type="unfinished">Enregistrer la carte de profondeur</translation>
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
        <translation>Préréglage HDR moyenne</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Préréglage HDR Entropie net</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Préréglage HDR Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Préréglage HDR Entropie doux</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Préréglage HDR Entropie très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Préréglage HDR LumDist net</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Préréglage HDR LumDist normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Préréglage HDR LumDist doux</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Préréglage HDR LumDist très doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Préréglage HDR Farbmix net</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Préréglage HDR Farbmix doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Préréglage HDR Farbmix très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Préréglage HDR LumEntr net</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Préréglage HDR LumEntr doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Préréglage HDR LumEntr très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Préréglage HDR LumRGB net</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Préréglage HDR LumRGB doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Préréglage HDR LumRGB très doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Préréglage HDR linLum net</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Préréglage HDR linLum doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Préréglage HDR linLum très doux</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Préréglage HDR logLum net</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Préréglage HDR logLum doux</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Préréglage HDR logLum très doux</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Préréglage HDR quadLum net</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Préréglage HDR quadLum doux</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Préréglage HDR quadLum très doux</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Préréglage HDR Sat net</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Préréglage HDR Sat doux</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Préréglage HDR Sat très doux</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Préréglage HDR absDist net</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Préréglage HDR absDist normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Préréglage HDR absDist doux</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Préréglage HDR absDist très doux</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Préréglage HDR Detail net</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Préréglage HDR Detail doux</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Préréglage HDR Detail très doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Préréglage HDR rgbDetail net</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Préréglage HDR rgbDetail doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Préréglage HDR rgbDetail très doux</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>Préréglage HDR RGBabsDist net</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>Préréglage HDR RGBabsDist normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>Préréglage HDR RGBabsDist doux</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>Préréglage HDR RGBabsDist très doux</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Préréglage HDR MaxEntropie net</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Préréglage HDR MaxEntropie normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Préréglage HDR MaxEntropie doux</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Préréglage HDR MaxEntropie très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Préréglage HDR FocusStackMSE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Préréglage HDR FocusStackMSE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Préréglage HDR FocusStackMSE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Préréglage HDR FocusStackMCE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Préréglage HDR FocusStackMCE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Préréglage HDR FocusStackMCE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Préréglage HDR FocusStackPMSE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Préréglage HDR FocusStackPMSE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Préréglage HDR FocusStackPMSE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Préréglage HDR FocusStackPMCE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Préréglage HDR FocusStackPMCE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Préréglage HDR FocusStackPMCE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Préréglage HDR FocusStackRGB net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Préréglage HDR FocusStackRGB doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Préréglage HDR FocusStackRGB très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Préréglage HDR FocusStackVar net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Préréglage HDR FocusStackVar doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Préréglage HDR FocusStackVar très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Préréglage HDR FocusStackLin net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Préréglage HDR FocusStackLin doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Préréglage HDR FocusStackLin très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Préréglage HDR FocusStackLum net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Préréglage HDR FocusStackLum doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Préréglage HDR FocusStackLum très doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Préréglage HDR DetailRemoveMedian net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Préréglage HDR DetailRemoveMedian normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Préréglage HDR DetailRemoveMedian doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Préréglage HDR DetailRevealLUM net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Préréglage HDR DetailRevealLUM normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Préréglage HDR DetailRevealLUM doux</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Fusion HDR 32 bits</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Fusion ultra HDR 64 bits</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Méthode de fusion HDR</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Scène de la fusion intégrale</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Fusion discrète ou intégrale</translation>
    </message>
    <message>
        <source>Fusion Sums Groupbox</source>
        <translation>Sommes de fusion</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Groupbox</source>
        <translation>Pondération de la fusion de mise au point</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Squared</source>
        <translation>Pondérer la netteté au carré</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Cubed</source>
        <translation>Pondérer la netteté au cube</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Infinity</source>
        <translation>Ne prendre que le pixel le plus net</translation>
    </message>
    <message>
        <source>tooltip Fusion Razor Sharp</source>
        <translation>Fusion très nette</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Choisir opérateur et curseurs en une étape</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Lissage des poids</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Suppression automatique des fantômes</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>utiliser MTB local</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Détecter les fantômes localement</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Type de scène</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Suppression des fantômes pour panoramas</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Intensité de la suppression des fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté de la suppression des fantômes</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Inverser la carte de profondeur</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Lissage de la carte de profondeur</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Érosion de la carte de profondeur</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Compression de la dynamique HDR</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Dynamique automatique à fort contraste</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Dynamique automatique optimale</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Dynamique automatique compressée</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Courbe de la dynamique HDR</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Plage dynamique de la série</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer et retourner à Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer et retourner à Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer et retourner à Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Annuler sans retour</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget tavrel</source>
        <translation>Choisissez comment la série est fusionnée en image HDR.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Érosion de la carte de profondeur</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Lissage de la carte de profondeur</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Fusion discrète (standard)</translation>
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
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>Méthode HDR</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>Préréglages HDR</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Dynamique HDR</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Fusion intégrale (ultra HDR)</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Métrique : lumière du jour</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Métrique : paysage</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Métrique : heure bleue</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Métrique : architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Métrique : intérieur</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Métrique : prise de nuit</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Métrique : intérieur &amp; extérieur</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scénario</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Inverser la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>très doux</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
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
        <translation type="unfinished">Lissage</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished">Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished">Non</translation>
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
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Ajustement du halo</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nuit-jour</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Rayon de la pondération</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Réduire les halos</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Réduire le bruit des poids</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>De la nuit au jour</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Lisser les poids</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Moyenne de toutes les expositions</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Pondération par contenu d&apos;information</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatismes</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Dossiers par défaut</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Ergebnisvideos</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Langue d&apos;affichage</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Nécessite un redémarrage du programme.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>Accélération GPU</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Utiliser OpenCL</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Affichage de la progression</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Barre de progression :</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Stockage des annulations</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Enregistrer les niveaux d&apos;annulation dans les projets</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>niveaux d&apos;annulation max.</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>illimité</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>espace disque libre minimal</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Questions de sécurité</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Toujours poser les questions de sécurité</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Toujours afficher les dialogues d&apos;information</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Infobulles</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Afficher les infobulles</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>après 1/2 seconde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>après 1 seconde</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximale</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Ces réglages influencent le temps de calcul et la mémoire utilisée.</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>La nouvelle langue s&apos;applique après un redémarrage du programme.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Désactiver les questions de sécurité est dangereux.</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Dossier de départ des fichiers de projet ; vide : le dernier dossier utilisé.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Dossier de départ des séries d&apos;exposition.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Dossier de départ des images isolées.</translation>
    </message>
    <message>
        <source>PATH_RESULTVIDEOS</source>
        <translation>Dossier de départ des images et vidéos résultantes.</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Dossier de départ des préréglages.</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma utilisé pour enregistrer les images en virgule flottante.</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Affiche les images HDR avec le gamma HDR.</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Exécuter les calculs sur la carte graphique.</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Active ou désactive toutes les infobulles du programme.</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Quand la fenêtre de progression apparaît.</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Niveau de compression des fichiers de projet.</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Compresse les données du projet sur tous les cœurs.</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Enregistre les niveaux d&apos;annulation avec le projet.</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Nombre maximal de niveaux d&apos;annulation.</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>En dessous de cet espace libre, aucun niveau d&apos;annulation n&apos;est créé.</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Aperçu en pleine résolution.</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Aperçu rapide et réduit.</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Taille de l&apos;aperçu en mégapixels.</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Format des fichiers exportés.</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Enregistre les exports dans le dossier de l&apos;image source.</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Début des noms de fichiers exportés.</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Fin des noms de fichiers exportés.</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Si le fichier existe, un numéro est ajouté.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>Ce programme ne peut pas être renommé.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Renommer le programme.</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Chemin de l&apos;éditeur d&apos;images externe.</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choisir un programme</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Qualité du calcul.</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Forme de la superquadrique.</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Allure de la courbe de qualité.</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Fréquence d&apos;échantillonnage du calcul.</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Mode de lissage.</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Courbe d&apos;exposition.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Allure de la courbe d&apos;exposition.</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Itérations du mappage des tons.</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Poids de la conversion en luminance.</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Poids du rouge.</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Poids du vert.</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Poids du bleu.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Image en couleurs.</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Image en gris issue des poids.</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Qualité JPEG.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Tables de Huffman optimisées.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>JPEG progressif.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Compression TIFF.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Compression PNG.</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>PNG entrelacé.</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Quelle image apparaît en premier après le chargement.</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Demande confirmation avant les opérations importantes.</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Affiche les dialogues d&apos;information.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Point d&apos;annulation avant le développement RAW.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Point d&apos;annulation avant le peintre HDR.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Point d&apos;annulation avant la correction des défauts du capteur.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Point d&apos;annulation avant la peinture sélective.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Point d&apos;annulation avant le module couleur.</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Affiche la préparation de l&apos;image à l&apos;import.</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Appliquer les réglages et fermer</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Abandonner les modifications et fermer</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Appliquer les réglages</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm MAC tavrel</source>
        <translation>&lt;h3&gt;Programme&lt;/h3&gt;&lt;p&gt;Dossiers par défaut, langue et carte graphique.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;Infobulles et affichage de la progression.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;Niveaux d&apos;annulation et espace disque à garder libre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung tavrel</source>
        <translation>&lt;h3&gt;Calcul&lt;/h3&gt;&lt;p&gt;Qualité et poids de luminance.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;h3&gt;Formats de fichier&lt;/h3&gt;&lt;p&gt;JPEG, TIFF et PNG.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;h3&gt;Automatismes&lt;/h3&gt;&lt;p&gt;Questions de sécurité et avis.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Attention : densité d&apos;échantillonnage niveau 5</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Attention : densité d&apos;échantillonnage niveau 6</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Chemin de programme non valide : ce programme ne peut pas être son propre programme externe.</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Renommer l&apos;entrée d&apos;export</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>nom de fichier</translation>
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
        <translation type="unfinished"></translation>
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
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Finalisieren</source>
        <translation>Finaliser</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Finaliser le résultat avec une LUT</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Modifier la pile de filtres et ses paramètres</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer et retourner à Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer et retourner à Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer et retourner à Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Annuler sans retour</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Animations web</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Animation avant/après en page web</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Titre au-dessus de l&apos;animation</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Auteur au-dessus de l&apos;animation</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Qualité JPEG</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Qualité JPEG des images</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Enregistrer l&apos;animation web</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Choisir un dossier et écrire l&apos;animation</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Rayures/poussières du capteur</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Supprimer les rayures et taches du capteur</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Ouvrir la fenêtre de correction</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Ouvrir la fenêtre de correction sur le résultat</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Corrections activées/désactivées</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>Le développement RAW travaille sur les images sources.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>Le pinceau sélectif agit sur les zones peintes.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>La correction du capteur supprime taches et rayures.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget tavrel VERSION_PRO</source>
        <translation>Finaliser le résultat : l&apos;étalonner avec une LUT et comparer avant/après.</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Effet de lumière</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Fréquence d&apos;application du tone mapping : plus de passes donnent une ambiance plus sombre et plus dramatique.</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Lumière du jour : le tone mapping agit une fois.</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Crépuscule : le tone mapping agit une fois de plus.</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Nuit : le tone mapping agit deux fois de plus.</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Protection des détails</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Protège les contours et les détails fins du tone mapping.</translation>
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
        <translation>Loupe</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Avant et après en taille réelle sous le pointeur. Un clic change la vue, la touche %1 fixe la position.</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Affiche avant et après dans la grande fenêtre de comparaison.</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Vue de comparaison</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Type de film</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Affiche l&apos;image avec chaque type de film côte à côte</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Retour à aucun type de film</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>L&apos;aspect film appliqué au résultat</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Aspect film avant le post-traitement</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Aspect film après le post-traitement</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Force de l&apos;aspect film</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Force du grain de film</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Retour à la conversion neutre</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Aucun filtre de couleur</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Filtre rouge</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Filtre orange</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Filtre jaune</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Filtre vert</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Filtre cyan</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Filtre bleu</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Filtre violet</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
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
        <translation>Teinte du filtre de couleur</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Force du filtre de couleur</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Virages</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Teinte l&apos;image d&apos;une couleur</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Aucun virage</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Virage 1</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Virage 2</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Virage 3</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Virage 4</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Virage 5</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Virage 6</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Virage 7</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Virage 8</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Teinte du virage</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturation du virage</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Opacité du virage</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Assistant de structure</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Détecte les régions de l&apos;image et renforce leur structure séparément</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Aucune détection de structure</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Vieille ville</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Fleurs</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Forêt</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Désert</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Montagnes enneigées</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Trier par netteté</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Trier par luminosité</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Trier par intensité des couleurs</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Afficher les régions détectées</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Toutes les intensités à 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Toutes les intensités à 100 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Intensité de structure de cette classe de régions</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Lissage des bords des régions</translation>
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
        <translation>Lissage</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organique</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>ciel bleu</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>nuages/brume</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>autres</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>ciel</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>bois/pierre</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>béton/nuages</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sable</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>eau/ciel</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>nuages/écume</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>fleurs</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>feuillage vert</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>feuillage d&apos;automne</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>ciel/nuages</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sable/pierre</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>neige/nuages</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>netteté élevée</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>netteté moyenne</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>netteté faible</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>hautes lumières</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>tons moyens</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>ombres</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>couleur vive</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>couleur normale</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>couleur faible</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Assistant d&apos;optimisation</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimise bruit, tonalité, clarté, dynamique et netteté</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Comparer tous les types d&apos;optimisation</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Type d&apos;optimisation</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Supprimer toutes les tendances</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Activer toutes les optimisations</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Désactiver toutes les optimisations</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Opacité de l&apos;optimisation</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>débruitage optimal</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Débruitage optimal</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>plus faible</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus fort</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Débruitage par rapport à l&apos;optimum</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>tonalité optimale</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Tonalité optimale</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Tonalité par rapport à l&apos;optimum</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>clarté optimale</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Clarté optimale</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Clarté par rapport à l&apos;optimum</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>dynamique optimale</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Dynamique des couleurs optimale</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Dynamique des couleurs par rapport à l&apos;optimum</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>netteté optimale</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Netteté optimale</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Netteté par rapport à l&apos;optimum</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Type d&apos;optimisation : naturel</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Type d&apos;optimisation : brillant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Type d&apos;optimisation : fin</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Type d&apos;optimisation : doux</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Type d&apos;optimisation : intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Type d&apos;optimisation : couleurs sourdes</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Type d&apos;optimisation : high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Type d&apos;optimisation : low key</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Supprimer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Voulez-vous supprimer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Activer les optimisations ?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>Pour bien comparer les types de l&apos;assistant d&apos;optimisation, les optimisations de tonalité et de clarté doivent être actives. Voulez-vous les activer ?</translation>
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
        <translation type="unfinished">Jour</translation>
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
        <translation type="unfinished">Annuler</translation>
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
        <translation>Type de scène pour la correction locale des images fantômes</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Correction des images fantômes pour les panoramas</translation>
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
        <translation type="unfinished">Annuler</translation>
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
        <translation type="unfinished">Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished">Non</translation>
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
        <translation type="unfinished">Informations</translation>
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
        <translation type="unfinished">net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished">doux</translation>
    </message>
    <message>
        <source>tooltip MA MaskenToleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation type="unfinished">Teinte</translation>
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
        <translation type="unfinished">hautes lumières</translation>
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
        <translation type="unfinished">tons moyens</translation>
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
        <translation type="unfinished">ombres</translation>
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
        <translation type="unfinished">Netteté</translation>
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
        <translation type="unfinished">faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished">Rayon</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation type="unfinished">Rayon de la pondération</translation>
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
        <translation type="unfinished">Intensité</translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished">Lissage</translation>
    </message>
    <message>
        <source>hart</source>
        <translation type="unfinished">dur</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation type="unfinished">Lisser les poids</translation>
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
        <translation type="unfinished">sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished">clair</translation>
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
        <translation type="unfinished">faible</translation>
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
        <translation type="unfinished">plus fort</translation>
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
        <translation type="unfinished">Jour</translation>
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
        <translation type="unfinished">Correction des images fantômes</translation>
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
        <translation type="unfinished">Enregistrer la carte de profondeur</translation>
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
        <translation>Activer jusqu&apos;à celui-ci</translation>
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
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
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
