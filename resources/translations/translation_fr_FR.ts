<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation>Éclairage de structure</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Extraction des détails</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Teintes</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Esquisse</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Votre résultat</translation>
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
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>Nicht wählbare Farben weiß</source>
        <translation>Afficher en blanc les couleurs non sélectionnables</translation>
    </message>
    <message>
        <source>Markierungsfarbe</source>
        <translation>Couleur de marquage</translation>
    </message>
    <message>
        <source>Farbauswahl abbrechen</source>
        <translation>Annuler la sélection de couleur</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Farbmodul</source>
        <translation>Module couleur</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Ligne de séparation verticale : avant à gauche, après à droite</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Ligne de séparation horizontale : avant en haut, après en bas</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Ligne de séparation diagonale, montant de bas à gauche vers haut à droite</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Ligne de séparation diagonale, descendant de haut à gauche vers bas à droite</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Permuter les côtés : afficher l’image après de l’autre côté de la ligne</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Marquer les tons : hachurer les pixels choisis par les deux repères de luminance</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Mode de marquage : tons proches des repères, entre eux ou en dehors</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Faites glisser les deux repères pour choisir les valeurs de luminance ; double-cliquez sur un repère pour le réinitialiser</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Réinitialiser le cadre de recadrage et la légende</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Enregistrer l’image avec ce recadrage et cette légende</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Recadrer toutes les expositions de la série selon le cadre</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Fermer la fenêtre sans enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Fermer la fenêtre sans recadrer la série</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Texte de légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Légende inscrite dans l’image (1000 caractères au maximum)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Placer la légende sur un fond gris semi-transparent</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Petite légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Légende moyenne</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Grande légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Légende en bas du recadrage</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Légende en haut du recadrage</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Taille du recadrage en pixels de l’image en pleine résolution</translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Recadrer l’image</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Recadrer la série d’expositions</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation>%1 x %2  pixels  (%3 mégapixels)</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Le nombre maximal de fichiers image pouvant être chargés est atteint.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Le fichier image chargé n&apos;a pas la résolution correspondante.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>La résolution du fichier image chargé est trop faible.</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>a été aligné avec succès</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>n&apos;a apporté aucune amélioration</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>ne nécessite aucun alignement</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contient trop peu d&apos;informations</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contient un pointeur nul</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>mémoire libre insuffisante</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des images</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>L&apos;image de référence est temporairement réexposée</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>est temporairement réexposée</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement en rotation</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement par décalage</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement du zoom</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des détails</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des micro-détails</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Suppression des zones inutiles</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restauration de l&apos;image de référence</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Création de l&apos;aperçu de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calcul de l&apos;image HDR</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Création des cartes de pondération</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusion de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Calcul HDR terminé</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calcul de l&apos;optimisation de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Détermination des expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Optimisation de la série d&apos;expositions terminée</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Détection des images fantômes</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Lissage des zones fantômes</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Toutes les images n&apos;ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Enregistrement du fichier de projet.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compression de l&apos;image de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Un fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projet enregistré</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Chargement du fichier de projet.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Le projet n&apos;a pas pu être chargé</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Décompression de l&apos;image de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Création des images d&apos;aperçu</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Création des images synthétiques</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projet chargé</translation>
    </message>
    <message>
        <source>(-1 .. 0 EV .. +1)</source>
        <translation>(-1 .. 0 IL .. +1)</translation>
    </message>
    <message>
        <source>(-2 .. 0 EV .. +2)</source>
        <translation>(-2 .. 0 IL .. +2)</translation>
    </message>
    <message>
        <source>(-4 .. 0 EV .. +4)</source>
        <translation>(-4 .. 0 IL .. +4)</translation>
    </message>
    <message>
        <source>(-6 .. 0 EV .. +6)</source>
        <translation>(-6 .. 0 IL .. +6)</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Combien d&apos;expositions la série doit-elle contenir ?</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Onze</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Quelle plage d&apos;exposition la série créée doit-elle couvrir ?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Quelle méthode faut-il utiliser ?</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Exposition (IL)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Analyse de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Désactiver les images floues</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Choisir la méthode ?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Quelle méthode voulez-vous utiliser pour le contrôle de pertinence ?</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Par pondération</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Par contenu</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Supprimer l&apos;image inutilisée ?</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Voulez-vous retirer de la mémoire l&apos;image inutilisée trouvée ?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Supprimer les images inutilisées ?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Voulez-vous retirer de la mémoire les images inutilisées trouvées ?</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Charger la séquence d&apos;images réduite ?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Voulez-vous recharger la séquence d&apos;images réduite ?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Ne pas recharger</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Désactiver les images présentant des problèmes d&apos;exposition</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Empiler une séquence d&apos;images</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Quel type d&apos;images voulez-vous empiler ?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Offsets (bias)</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Noirs (darks)</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>PLU (flats)</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Brutes (lights)</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Raccord automatique des bords</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Quelle méthode utiliser pour raccorder automatiquement les bords ?</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>

StencilCopy : les raccords sont couverts de tampons circulaires copiés depuis les zones les plus semblables de l&apos;image.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>

Radial : l&apos;image est fondue, loin de son centre, avec une copie décalée de la moitié de sa taille.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>

Symétrie : vers les bords, chaque moitié de l&apos;image est fondue avec son image miroir.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>

Aucun raccord : l&apos;image est seulement étirée à 1024 x 1024 pixels.</translation>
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
        <translation>Symétrie</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>Aucun raccord</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Taille des structures</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Quel type de structures voulez-vous raccorder ?</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

Structures très fines : petits tampons pour les textures à grain fin comme le sable ou le papier.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>

Structures fines : tampons moyens pour les textures comme le tissu ou l&apos;écorce.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>

Structures grossières : grands tampons pour les textures comme les pierres ou les nuages.</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>structures très fines</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>structures fines</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>structures grossières</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Égalisation de la luminosité</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Faut-il égaliser automatiquement la luminosité ?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

L&apos;égalisation de la luminosité atténue les grandes zones claires et sombres, afin que les carreaux de la texture ne forment pas de motif visible.</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Égaliser la luminosité</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>Ne pas égaliser</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Supprimer toutes les formes de cet opérateur</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Ajouter une zone où l’opérateur agit</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Ajouter une zone que l’opérateur laisse intacte</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Basculer la zone sélectionnée entre ajout et exclusion</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Dupliquer la zone sélectionnée au centre de l’image</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Supprimer la zone sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Basculer toutes les zones entre ajout et exclusion</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>N’afficher aucune superposition des zones (clic droit sur un bouton d’affichage actif pour son intensité)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Superposer seulement la zone sous le pointeur ou en cours d’édition (clic droit pour l’intensité)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Superposer toutes les zones (clic droit pour l’intensité)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Sélectionner la zone suivante</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Sélectionner la zone précédente</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Fermer la fenêtre ; les zones restent telles qu’éditées</translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation>Superposition forte</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Superposition normale</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Superposition légère</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Forme de la zone sélectionnée : du losange au rectangle en passant par l’ellipse</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Bord de la zone sélectionnée : transition douce ou limite nette</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Degré de participation de la zone sélectionnée à l’effet de l’opérateur</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Éditeur de zones sélectives</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les formes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les formes ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Chargement de l&apos;image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Vérification du fichier</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Le fichier n&apos;est pas une image</translation>
    </message>
</context>
<context>
    <name>CMovieHandling</name>
    <message>
        <source>Videobearbeitung</source>
        <translation>Traitement vidéo</translation>
    </message>
    <message>
        <source>Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich fortfahren?</source>
        <translation>Le format vidéo choisi produira un fichier vidéo volumineux. Voulez-vous vraiment continuer ?</translation>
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
        <source>MovieHandling Processing Video File</source>
        <translation>Traitement du fichier vidéo</translation>
    </message>
    <message>
        <source>Soll die Videobearbeitung wirklich abgebrochen werden?</source>
        <translation>Voulez-vous vraiment annuler le traitement vidéo ?</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Video)</source>
        <translation>Traitement du fichier vidéo (vidéo)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Converting)</source>
        <translation>Traitement du fichier vidéo (conversion)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Audio)</source>
        <translation>Traitement du fichier vidéo (audio)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Finalisation)</source>
        <translation>Traitement du fichier vidéo (finalisation)</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Module RAW</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Rétablir tous les réglages sur leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Ajuster automatiquement</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Ajuste automatiquement l&apos;image corrigée pour qu&apos;aucun bord vide n&apos;apparaisse.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Traite l&apos;image comme un panorama à 360 degrés dont les bords gauche et droit se rejoignent.</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Prélevez un gris neutre dans l&apos;aperçu pour régler la balance des blancs.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Ramène les trois canaux de la balance des blancs aux valeurs de la dernière réinitialisation ou du dernier profil.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Rétablit les valeurs par défaut de cette section.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>Aucun préréglage n&apos;est disponible pour cette section.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Préréglages de cette section : choisissez-en un pour appliquer ses valeurs.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Réinitialiser la section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Rétablir les valeurs par défaut des réglages de cette section ?</translation>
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
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Remplacer vos propres réglages de la section</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Voulez-vous vraiment remplacer vos propres réglages de cette section ?</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Image maîtresse</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Affiche une grille sur l&apos;aperçu pour aider à aligner l&apos;image.</translation>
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
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Espacement des lignes de la grille.</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacité des lignes de la grille.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Réduction du bruit / Netteté</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtre de couleur</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Adaptation chromatique</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Bruit de l&apos;image</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correction des blancs</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Correction des noirs</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>Valeur IL</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Luminosité et contraste</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Ombres et hautes lumières</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Correction des franges colorées</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Effets de couleur</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Canaux de couleur</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Distorsion de l&apos;objectif</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizon et perspective</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Correction trapézoïdale</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Rapport largeur/hauteur</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Sauvetage de l&apos;image</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Effets spéciaux</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Dégradés</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Couleur sous le pointeur de la souris en rouge, vert et bleu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Couleur sous le pointeur de la souris en teinte, saturation et luminosité.</translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Données de prise de vue</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation>Ouverture (nombre f)</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation>Temps d&apos;exposition</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation>Sensibilité ISO</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation>Résolution : %1x%2 pixels (%3 Mpx)</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Applique les réglages RAW à la série et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Ferme la fenêtre sans appliquer les réglages RAW modifiés.</translation>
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
        <translation>Agrandit l&apos;aperçu. Faites glisser avec le bouton gauche de la souris pour déplacer l&apos;image agrandie ; maintenez le bouton droit pour voir l&apos;image non développée.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Éclaircit ou assombrit l&apos;aperçu pour l&apos;affichage uniquement. L&apos;image développée n&apos;est pas modifiée.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Réinitialiser les réglages aux valeurs enregistrées ?</translation>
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
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Ajouter un profil utilisateur avec les valeurs par défaut.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Rétablir les valeurs par défaut de tous les réglages.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Rétablir tous les réglages aux valeurs enregistrées dans le profil.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Profils d&apos;appareil et profils utilisateur. Clic droit sur une entrée de la liste ouverte pour la sélectionner, la renommer ou la supprimer.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Enregistrer les réglages actuels dans le profil sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Sélectionner le profil de l&apos;appareil de la photo.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Das Profil konnte nicht gespeichert werden.</source>
        <translation>Le profil n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profils (%1) :</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Enregistrer les réglages ?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Enregistrer le profil ?</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>Impossible d&apos;ajouter d&apos;autres profils utilisateur.</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Ajouter un profil utilisateur</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>Mon profil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Renommer le profil</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le profil ?</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Tracez une ligne le long de l&apos;horizon ou d&apos;une arête verticale dans l&apos;aperçu pour redresser l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Affiche le cercle de rotation dans l&apos;aperçu pendant le redressement.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Afficher toutes les catégories.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Afficher uniquement la catégorie %1.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Température de couleur de la balance des blancs en kelvins : les valeurs basses refroidissent l&apos;image, les valeurs hautes la réchauffent.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>élevée </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Précision de la réduction du bruit : une qualité plus élevée est plus soignée mais plus lente.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Intensité de la réduction du bruit de luminance.</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Bruit chromatique</translation>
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
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Réduit le bruit chromatique, les points colorés dans les zones sombres et uniformes.</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Taches de couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Supprime les grandes taches de couleur qui apparaissent aux sensibilités ISO élevées.</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Réduit l&apos;effet de bandes que le capteur laisse le long des lignes ou des colonnes.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rugueux</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>lisse</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Lisse le bruit résiduel dans les zones uniformes.</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Pixels chauds</translation>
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
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Supprime les pixels isolés trop clairs du capteur (pixels chauds).</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Intensité de l&apos;accentuation appliquée à l&apos;image développée.</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rouge</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Déplace l&apos;équilibre des couleurs de toute l&apos;image entre cyan et rouge.</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Vert</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Déplace l&apos;équilibre des couleurs de toute l&apos;image entre magenta et vert.</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Jaune/Bleu</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Déplace l&apos;équilibre des couleurs de toute l&apos;image entre jaune et bleu.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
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
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Assombrit ou éclaircit les zones claires de l&apos;image.</translation>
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
        <translation>Déplace la couleur des zones claires entre cyan et rouge.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Déplace la couleur des zones claires entre magenta et vert.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Déplace la couleur des zones claires entre jaune et bleu.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Assombrit ou éclaircit les zones sombres de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Déplace la couleur des zones sombres entre cyan et rouge.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Déplace la couleur des zones sombres entre magenta et vert.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Déplace la couleur des zones sombres entre jaune et bleu.</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>IL</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 IL</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 IL</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Corrige l&apos;exposition par diaphragmes entiers (IL).</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>IL fin</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 IL</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 IL</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Correction fine de l&apos;exposition jusqu&apos;à un diaphragme.</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brillant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Donne à l&apos;image plus de brillance et de profondeur.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Assombrit ou éclaircit les tons moyens sans déplacer le noir et le blanc.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Éclaircit ou assombrit les zones sombres selon le contenu de l&apos;image.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Diminue ou augmente le contraste de l&apos;image.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Assombrit ou éclaircit les ombres.</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normaliser les ombres</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>nul</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Harmonise les ombres trop sombres avec le reste de l&apos;image.</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normaliser les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Harmonise les hautes lumières trop claires avec le reste de l&apos;image.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Assombrit ou éclaircit les hautes lumières.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Renforcement doux du contraste qui préserve hautes lumières et ombres.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Définit la luminosité en dessous de laquelle l&apos;image devient noire.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Définit la luminosité au-dessus de laquelle l&apos;image devient blanche.</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarté</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>net</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Renforce ou adoucit le contraste des structures moyennes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Part de la clarté dans les ombres.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Part de la clarté dans les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Part de la clarté dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Renforce ou adoucit les structures les plus fines de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Part des micro-détails dans les ombres.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Part des micro-détails dans les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Part des micro-détails dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>details</source>
        <translation>détaillé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Adoucit l&apos;image ou fait ressortir ses détails.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Frange verte</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Corrige les franges vertes et magenta le long des contours.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Frange bleue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Corrige les franges bleues et jaunes le long des contours.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Frange rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Corrige les franges rouges et cyan le long des contours.</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Corr. aberration</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Supprime les aberrations chromatiques dues à l&apos;objectif.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Renforce davantage les couleurs peu saturées que les couleurs vives.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Saturation de toutes les couleurs de l&apos;image.</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incolore</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Saturation des couleurs dans les ombres.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Saturation des couleurs dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Donne aux couleurs un ton pastel délicat.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Sans blanchiment</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Rendu film désaturé et contrasté comme un traitement sans blanchiment.</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Relève les tons moyens du canal rouge.</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Relève les tons moyens du canal vert.</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Relève les tons moyens du canal bleu.</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Teinte</translation>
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
        <translation>Fait tourner toutes les teintes de l&apos;image sur le cercle chromatique.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Atténue ou renforce les teintes rouges.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Atténue ou renforce les teintes orange.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Atténue ou renforce les teintes jaunes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Atténue ou renforce les teintes vertes.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Atténue ou renforce les teintes bleu ciel.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Atténue ou renforce les teintes bleu roi.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Atténue ou renforce les teintes violettes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Atténue ou renforce les teintes magenta.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetage</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Assombrit ou éclaircit les bords de l&apos;image.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction d&apos;objectif</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barillet</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>coussinet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Corrige la distorsion en barillet ou en coussinet de l&apos;objectif.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Fait pivoter l&apos;image en minutes d&apos;arc, par exemple pour redresser l&apos;horizon.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Corrige les lignes fuyantes verticales en basculant vers l&apos;avant ou l&apos;arrière.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Corrige la perspective en pivotant vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Agrandit ou réduit l&apos;image.</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapèze G-D</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Correction trapézoïdale entre les bords gauche et droit.</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapèze H-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Correction trapézoïdale entre les bords haut et bas.</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Étirer G-D</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Étire l&apos;image vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Étirer H-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Étire l&apos;image vers le haut ou le bas.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Modifie le rapport largeur/hauteur : plus étroit ou plus large.</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Décalage G-D</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>droite </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Décale l&apos;image vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Décalage H-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Décale l&apos;image vers le haut ou le bas.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Part de ce canal de couleur dans la balance des blancs (0 à 255). La pipette prélève la couleur dans l&apos;image.</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Raster</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Farben in Ringen und Sektoren abgestuft zeigen</source>
        <translation>Afficher les couleurs par paliers d&apos;anneaux et de secteurs</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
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
        <translation>Un pixel de l&apos;image par pixel de l&apos;écran</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>Original einblenden</source>
        <translation>Fondre l&apos;original</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Aufhellen</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Farbintensität erhöhen</source>
        <translation>Augmenter l&apos;intensité des couleurs</translation>
    </message>
    <message>
        <source>Farbintensität verringern</source>
        <translation>Réduire l&apos;intensité des couleurs</translation>
    </message>
    <message>
        <source>Farbverschiebung</source>
        <translation>Décalage des couleurs</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Adoucir</translation>
    </message>
    <message>
        <source>Details verstärken</source>
        <translation>Renforcer les détails</translation>
    </message>
    <message>
        <source>Details verringern</source>
        <translation>Réduire les détails</translation>
    </message>
    <message>
        <source>Kontrast erhöhen</source>
        <translation>Augmenter le contraste</translation>
    </message>
    <message>
        <source>Kontrast verringern</source>
        <translation>Réduire le contraste</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <source>Hautglättung</source>
        <translation>Lissage de la peau</translation>
    </message>
    <message>
        <source>Effekt einblenden</source>
        <translation>Fondre l&apos;effet</translation>
    </message>
    <message>
        <source>Bildmontage %1</source>
        <translation>Photomontage %1</translation>
    </message>
    <message>
        <source>Textur %1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>Freie Maske</source>
        <translation>Masque libre</translation>
    </message>
    <message>
        <source>Maske %1</source>
        <translation>Masque %1</translation>
    </message>
    <message>
        <source>Auswahl %1</source>
        <translation>Sélection %1</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Bildmontagen</source>
        <translation>Photomontages</translation>
    </message>
    <message>
        <source>Texturen</source>
        <translation>Textures</translation>
    </message>
    <message>
        <source>Masken</source>
        <translation>Masques</translation>
    </message>
    <message>
        <source>Auswahlen</source>
        <translation>Sélections</translation>
    </message>
    <message>
        <source>Maskentyp</source>
        <translation>Type de masque</translation>
    </message>
    <message>
        <source>Maske des gewählten Typs; Rechtsklick in der offenen Liste ordnet und benennt um</source>
        <translation>Masque du type choisi ; un clic droit dans la liste ouverte réordonne et renomme</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Maske löschen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Letzte Änderung der Maske rückgängig machen</source>
        <translation>Annuler la dernière modification du masque</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Rückgängig gemachte Änderung wiederholen</source>
        <translation>Rétablir la modification annulée</translation>
    </message>
    <message>
        <source>Invertieren</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <source>Leeren</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Maske leeren</source>
        <translation>Vider le masque</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Maske kopieren</source>
        <translation>Copier le masque</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Kopierte Maske einfügen</source>
        <translation>Coller le masque copié</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Kopierte Maske hinzufügen (Maximum)</source>
        <translation>Ajouter le masque copié (maximum)</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Mit kopierter Maske schneiden (Minimum)</source>
        <translation>Intersecter avec le masque copié (minimum)</translation>
    </message>
    <message>
        <source>Differenz</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Differenz zur kopierten Maske</source>
        <translation>Différence avec le masque copié</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Maske als Bild speichern</source>
        <translation>Enregistrer le masque comme image</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Maske aus einem Bild laden</source>
        <translation>Charger le masque depuis une image</translation>
    </message>
    <message>
        <source>Bild für die Bildmontage laden</source>
        <translation>Charger l&apos;image du photomontage</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Verschiebung horizontal</source>
        <translation>Décalage horizontal</translation>
    </message>
    <message>
        <source>Verschiebung vertikal</source>
        <translation>Décalage vertical</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Rapport d&apos;aspect</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>Seitenverhältnis des Bildes</source>
        <translation>Rapport d&apos;aspect de l&apos;image</translation>
    </message>
    <message>
        <source>Horizontal spiegeln</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Vertikal spiegeln</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Textur auswählen</source>
        <translation>Choisir la texture</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Skalierung horizontal</source>
        <translation>Échelle horizontale</translation>
    </message>
    <message>
        <source>Skalierung vertikal</source>
        <translation>Échelle verticale</translation>
    </message>
    <message>
        <source>Versatz horizontal</source>
        <translation>Décalage horizontal</translation>
    </message>
    <message>
        <source>Versatz vertikal</source>
        <translation>Décalage vertical</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>Bildstruktur</source>
        <translation>Structure de l&apos;image</translation>
    </message>
    <message>
        <source>Verzerrung horizontal</source>
        <translation>Distorsion horizontale</translation>
    </message>
    <message>
        <source>Verzerrung vertikal</source>
        <translation>Distorsion verticale</translation>
    </message>
    <message>
        <source>Farbquelle</source>
        <translation>Source de couleur</translation>
    </message>
    <message>
        <source>Position Anfang</source>
        <translation>Placer au début</translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation>Placer à la fin</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation>Renommer le masque</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Saisissez un nouveau nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Supprimer le masque avec tous ses réglages ?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment le masque subordonné ?</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Supprimer le masque</translation>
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
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Réinitialiser vraiment les réglages de cette section ?</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Maskendeckkraft</source>
        <translation>Opacité du masque</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Maske malen</source>
        <translation>Peindre le masque</translation>
    </message>
    <message>
        <source>Maske bis zur Deckkraft malen</source>
        <translation>Peindre le masque jusqu&apos;à l&apos;opacité</translation>
    </message>
    <message>
        <source>Maske radieren</source>
        <translation>Effacer le masque</translation>
    </message>
    <message>
        <source>Maske bis zur Deckkraft radieren</source>
        <translation>Effacer le masque jusqu&apos;à l&apos;opacité</translation>
    </message>
    <message>
        <source>Maske weichzeichnen</source>
        <translation>Adoucir le masque</translation>
    </message>
    <message>
        <source>Maske aus ähnlichen Pixeln erzeugen</source>
        <translation>Créer le masque à partir de pixels similaires</translation>
    </message>
    <message>
        <source>Maske füllen</source>
        <translation>Remplir le masque</translation>
    </message>
    <message>
        <source>Pinsel folgt zusammenhängenden Bereichen</source>
        <translation>Le pinceau suit les zones contiguës</translation>
    </message>
    <message>
        <source>Pinsel folgt Strahlen bis zu den Kanten</source>
        <translation>Le pinceau suit des rayons jusqu&apos;aux contours</translation>
    </message>
    <message>
        <source>Ähnliche Farben auswählen</source>
        <translation>Sélectionner les couleurs similaires</translation>
    </message>
    <message>
        <source>Ähnliche Helligkeit auswählen</source>
        <translation>Sélectionner la luminosité similaire</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Kantenerkennung</source>
        <translation>Détection des contours</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Créer la texture</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht gespeichert werden. Die bisherige Textur bleibt erhalten.</source>
        <translation>La texture n&apos;a pas pu être enregistrée. La texture précédente est conservée.</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Enregistrer la texture comme fichier image</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht geschrieben werden.</source>
        <translation>Le fichier image n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Charger la base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Voulez-vous vraiment remplacer la base de textures actuelle ?</translation>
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
        <source>Die Datei kann nicht gelesen werden oder ist keine Texturdatenbank. Die aktuellen Texturen bleiben erhalten.</source>
        <translation>Le fichier ne peut pas être lu ou n&apos;est pas une base de textures. Les textures actuelles sont conservées.</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht geschrieben werden.</source>
        <translation>La base de textures n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Réinitialiser la base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser la base de textures actuelle ?</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>tooltip Texturdatenbank</source>
        <translation>Charger, enregistrer ou réinitialiser la base de textures</translation>
    </message>
    <message>
        <source>tooltip Texturdatenbank laden</source>
        <translation>Charger une base de textures</translation>
    </message>
    <message>
        <source>tooltip Texturdatenbank speichern</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <source>tooltip Texturdatenbank zurücksetzen</source>
        <translation>Supprimer toutes les textures personnelles</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Textur Aktionen zeigen</source>
        <translation>Afficher les actions de cette texture</translation>
    </message>
    <message>
        <source>tooltip Textur aus Bild erzeugen</source>
        <translation>Créer la texture à partir d&apos;un fichier image</translation>
    </message>
    <message>
        <source>tooltip Textur als Bild speichern</source>
        <translation>Enregistrer la texture comme fichier image</translation>
    </message>
    <message>
        <source>tooltip Textur löschen</source>
        <translation>Supprimer la texture</translation>
    </message>
    <message>
        <source>tooltip Textur Aktionen schließen</source>
        <translation>Fermer les actions</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Rétablir les réglages par défaut du lecteur</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Fermer le lecteur de séquences</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Fondre les images successives pendant la lecture</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Pondération</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Intensité du fondu entre les images successives</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Selektives Malen</source>
        <translation>Retouche sélective au pinceau</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Lecture aller-retour (ping-pong)</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Lecture vers l&apos;avant</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Lecture vers l&apos;arrière</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Lecture ou pause</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Vitesse de lecture en images par seconde</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Tampon de retouche</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Éléments généraux</translation>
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
        <translation>Agrandit l&apos;image. Un double-clic sur l&apos;image l&apos;affiche de nouveau en entier.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Vue de variation : un rendu gris très contrasté de l&apos;image corrigée, où les poussières restantes ressortent.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensité de la vue de variation.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Active ou désactive les corrections pour comparer avec l&apos;image d&apos;origine.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Affiche les cercles source de toutes les corrections.</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Paramètres du tampon</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Excellente</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Grande zone</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Très grande zone</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Qualité de la recherche automatique de la source : plus rapide, ou sur une zone plus étendue.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Nouvelle correction : cliquez sur le défaut à réparer. Une source adaptée est recherchée automatiquement.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Taille de la prochaine correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Recherche de nouveau les sources de toutes les corrections.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Supprime toutes les corrections.</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Taille de la correction sélectionnée. Sa source est recherchée de nouveau quand vous relâchez le curseur.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Recherche de nouveau la meilleure source pour la correction sélectionnée.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Supprime la correction sélectionnée.</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Ferme la fenêtre. Les corrections sont conservées jusqu&apos;au prochain projet.</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les corrections ?</translation>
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
        <source>Korrektur löschen</source>
        <translation>Supprimer la correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer la correction sélectionnée ?</translation>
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
        <translation>Traité</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Rejeter</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Fermer la fenêtre de comparaison</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Fermer la fenêtre de comparaison</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Vue partagée : originale à gauche, image traitée à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Vue partagée : image traitée à gauche, originale à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Côte à côte : originale à gauche, image traitée à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Côte à côte : image traitée à gauche, originale à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Afficher l&apos;aperçu de l&apos;image entière avec la zone visible encadrée</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Loupe : agrandir l&apos;image trois fois autour du pointeur</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Loupe centrée sur le pointeur</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Loupe à côté du pointeur</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Sélecteur de texture</translation>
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
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Teinte source</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Teinte cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Milieu de la plage de teintes sélectionnée ; sa largeur est conservée</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Teinte vers laquelle les couleurs sélectionnées sont déplacées</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Saturation source</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Saturation cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Milieu de la plage de saturation sélectionnée ; sa largeur est conservée</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Saturation vers laquelle les couleurs sélectionnées sont déplacées</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Luminosité source</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Luminosité cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Luminosité de la couleur source</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Luminosité vers laquelle les couleurs sélectionnées sont déplacées</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Neuen Layer hinzufügen</source>
        <translation>Ajouter un nouveau calque</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Enregistrer les calques</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation>Charger les calques</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce calque ?</translation>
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
        <source>Meine Layer</source>
        <translation>Mes calques</translation>
    </message>
    <message>
        <source>Die Datei ist keine gültige Layer-Datei und wurde nicht geladen.</source>
        <translation>Le fichier n&apos;est pas un fichier de calques valide et n&apos;a pas été chargé.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation>Voulez-vous vraiment remplacer les calques existants ?</translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation>Charger des calques</translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation>Calques (*.%1)</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>Layer kopieren</source>
        <translation>Coller le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Voulez-vous vraiment remplacer ce calque par les réglages copiés ?</translation>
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
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages de couleur</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser les réglages de couleur ?</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Ouvrir ou fermer le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Calque actif : seuls les calques actifs modifient l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Prélever la couleur source dans l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Prélever la couleur cible dans le cercle chromatique</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Monter le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Descendre le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Inverser la sélection : modifier toutes les couleurs sauf la couleur source</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Copier les réglages du calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Coller les réglages copiés dans ce calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Afficher le masque des zones modifiées</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Enregistrer le masque des zones modifiées</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Cercle chromatique : faites glisser la plage sélectionnée par ses bords, ses arcs ou en entier ; un double-clic sur un arc le réinitialise</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Paramètres source</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Afficher ou masquer les curseurs de la couleur source</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Douceur de la source</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Douceur de la transition au bord de la sélection</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Paramètres cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Copier la couleur source dans la couleur cible</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Contraste de saturation cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Contraste de saturation des couleurs modifiées</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Contraste de luminosité cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Contraste de luminosité des couleurs modifiées</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Réinitialiser les réglages de couleur du calque</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur source&lt;br/&gt;R : %1&lt;br/&gt;V : %2&lt;br/&gt;B : %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur cible&lt;br/&gt;R : %1&lt;br/&gt;V : %2&lt;br/&gt;B : %3</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copier la couleur source</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Voulez-vous vraiment copier la couleur source dans la couleur cible ?</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Effacer la saisie</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über dieses Programm</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>NEUTRAL About copyright text &amp; links</source>
        <translation>Copyright &amp;copy; 2026 l’équipe Tavrel&lt;/H4&gt;&lt;p&gt;Tavrel transforme des séries d’expositions, des photos isolées et des vidéos en images HDR abouties : fusion, alignement, mappage tonal et post-traitement dans un seul programme.&lt;/p&gt;&lt;p&gt;Page d’accueil : &lt;a href=&quot;https://CODE_HOMEPAGEURL/&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Ce programme est fourni « tel quel », sans garantie d’aucune sorte. Les bibliothèques qu’il utilise sont listées ci-dessous sous Licences, chacune sous sa propre licence.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>About credits Liste NEUTRAL</source>
        <translation>&lt;p&gt;&lt;b&gt;Développement :&lt;/b&gt; l’équipe Tavrel&lt;/p&gt;&lt;p&gt;&lt;b&gt;Merci&lt;/b&gt; aux auteurs de Qt, FreeImage, LibRaw, OpenEXR, OpenJPEG, libjpeg-turbo, libpng, LibTIFF, libwebp, zlib, FFmpeg et PoCL, ainsi qu’à toutes les personnes qui ont testé le programme et envoyé des séries d’exemple.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste + Video</source>
        <translation>&lt;p&gt;&lt;b&gt;FFmpeg&lt;/b&gt;: lit et écrit les vidéos en tant que programme séparé ; GNU Lesser General Public License 2.1 ou ultérieure, GNU General Public License 2 ou ultérieure pour les compilations avec des parties GPL (https://ffmpeg.org/legal.html)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Qt 6&lt;/b&gt;: GNU Lesser General Public License 3 (https://www.qt.io/licensing/)&lt;/p&gt;&lt;p&gt;&lt;b&gt;FreeImage&lt;/b&gt;: FreeImage Public License 1.0 (https://freeimage.sourceforge.io/license.html)&lt;/p&gt;&lt;p&gt;&lt;b&gt;LibRaw&lt;/b&gt;: GNU Lesser General Public License 2.1 ou Common Development et Distribution License 1.0&lt;/p&gt;&lt;p&gt;&lt;b&gt;OpenEXR and Imath&lt;/b&gt;: BSD 3-Clause License (Academy Software Foundation)&lt;/p&gt;&lt;p&gt;&lt;b&gt;OpenJPEG&lt;/b&gt;: BSD 2-Clause License&lt;/p&gt;&lt;p&gt;&lt;b&gt;libjpeg-turbo&lt;/b&gt;: Independent JPEG Group License, BSD 3-Clause License et zlib License&lt;/p&gt;&lt;p&gt;&lt;b&gt;libpng&lt;/b&gt;: PNG Reference Library License 2&lt;/p&gt;&lt;p&gt;&lt;b&gt;LibTIFF&lt;/b&gt;: Licence LibTIFF (de type BSD)&lt;/p&gt;&lt;p&gt;&lt;b&gt;libwebp&lt;/b&gt;: BSD 3-Clause License&lt;/p&gt;&lt;p&gt;&lt;b&gt;JPEG XR (jxrlib)&lt;/b&gt;: BSD 2-Clause License&lt;/p&gt;&lt;p&gt;&lt;b&gt;zlib&lt;/b&gt;: zlib License&lt;/p&gt;&lt;p&gt;&lt;b&gt;PoCL&lt;/b&gt;: MIT License&lt;/p&gt;&lt;p&gt;&lt;b&gt;OpenCL ICD Loader (ocl-icd)&lt;/b&gt;: BSD 2-Clause License&lt;/p&gt;&lt;p&gt;&lt;b&gt;DejaVu fonts&lt;/b&gt;: Bitstream Vera Fonts License et domaine public&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Ferme la fenêtre « À propos »</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Touche [Suppr] pour retirer une variante</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Compacter</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Retire de la grille les variantes marquées pour suppression ; les autres s&apos;agrandissent dans l&apos;espace libéré.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Affiche de nouveau toutes les variantes et réinitialise le zoom et la position.</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Fermer le navigateur</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Ferme le navigateur sans choisir de variante.</translation>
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
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe tavrel Browser</source>
        <translation>Série d&apos;expositions trouvée dans le dossier. Double-cliquez sur l&apos;aperçu pour ouvrir la série comme projet ; clic droit pour plus d&apos;options.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe tavrel</source>
        <translation>Série d&apos;expositions trouvée dans le dossier source. Les séries cochées sont traitées par le traitement par lots ; clic droit pour plus d&apos;options.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Ouvrir comme projet</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Désactiver la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Retirer la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Déplacer l&apos;image dans une nouvelle série</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Couper l&apos;image</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Coller l&apos;image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>La série d&apos;expositions n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-traitement</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>terminé(s)</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>temps restant estimé</translation>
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
        <translation>secondes</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Enregistrement de</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choisir le dossier cible</translation>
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
        <translation>TIFF 32 bits (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Float Map 32 bits (*.pfm)</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bits (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16 bits (*.jp2)</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Le tri des fichiers par lots a été activé.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Veuillez choisir un dossier source et un dossier cible valides...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext tavrel</source>
        <translation>&lt;h3&gt;Navigateur d&apos;images&lt;/h3&gt;&lt;p&gt;Choisissez un dossier : ses images sont regroupées en séries d&apos;expositions, chacune avec un aperçu. Double-cliquez sur un aperçu ou utilisez &lt;b&gt;Ouvrir comme projet&lt;/b&gt; dans le menu contextuel d&apos;une série pour l&apos;ouvrir dans la fenêtre principale.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext tavrel</source>
        <translation>&lt;h3&gt;Traitement par lots&lt;/h3&gt;&lt;p&gt;Choisissez un dossier source : ses images sont regroupées en séries d&apos;expositions, chacune avec un aperçu. Choisissez le dossier cible, le format de fichier, le préréglage HDR et le préréglage de post-traitement, décochez les séries non souhaitées et cliquez sur &lt;b&gt;Démarrer&lt;/b&gt;. Chaque série active est fusionnée, traitée et enregistrée dans le dossier cible.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Dossier source :</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choisir le dossier dont les images sont regroupées en séries d&apos;expositions.</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Regroupement :</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choisir comment les images sont regroupées en séries : automatiquement ou par un nombre fixe d&apos;images.</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Regroupement automatique</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images individuelles</translation>
    </message>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>Groupes de 2 images</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>Groupes de 3 images</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>Groupes de 4 images</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>Groupes de 5 images</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>Groupes de 6 images</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>Groupes de 7 images</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>Groupes de 8 images</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>Groupes de 9 images</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Rechercher aussi des images dans les sous-dossiers du dossier source.</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Dossier cible :</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choisir le dossier dans lequel les résultats sont enregistrés.</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choisir le format de fichier des résultats.</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Trier les fichiers sur le disque</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Copier les images de chaque série active dans le dossier cible sous des noms numérotés au lieu de les traiter.</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Masque de nom :</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Nom des fichiers copiés : chaque suite de # est un numéro (la première la série, la seconde l&apos;image). Sont autorisés les lettres, les chiffres, les espaces et - + ( ) _ # &amp; $.</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Rétablir le masque de nom Name_###_##.</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Supprimer les fichiers d&apos;origine</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Supprimer chaque fichier source une fois copié.</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Créer un sous-dossier par séquence</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Copier les images de chaque série dans un sous-dossier portant le nom de la série.</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>Préréglage HDR :</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>L&apos;opérateur HDR avec lequel chaque série est fusionnée.</translation>
    </message>
    <message>
        <source>PP Voreinstellung Tavrel:</source>
        <translation>Préréglage :</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Le préréglage de post-traitement appliqué à chaque série fusionnée.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360°</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Traiter les bords gauche et droit de chaque image comme jointifs, pour les panoramas à 360°.</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>Optimisation automatique de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimiser automatiquement chaque résultat.</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Séries d&apos;expositions</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Les séries d&apos;expositions trouvées dans le dossier source. Les séries cochées sont traitées.</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Activer toutes les séries</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Cocher toutes les séries pour qu&apos;elles soient traitées.</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Désactiver toutes les séries</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Décocher toutes les séries.</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Retirer les séries d&apos;une image</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Retirer toutes les séries ne contenant qu&apos;une seule image.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut du traitement par lots.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Fermer le traitement par lots.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Traiter toutes les séries actives et enregistrer les résultats.</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Fermer le navigateur d&apos;images.</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Navigateur d&apos;images</translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Création des aperçus des séries d&apos;expositions trouvées...</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Le dossier source ne contient aucun fichier image.</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Recherche d&apos;images terminée</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Ajustez les séries d&apos;expositions ou lancez le traitement</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Recherche de fichiers dans le dossier source.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Recherche de séries d&apos;expositions dans le dossier...</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>démarrage...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Démarrage du traitement par lots</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Annulation en cours</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Taille du texte du rapport à côté de l&apos;image.</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Taille du texte : petite</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Taille du texte : normale</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Taille du texte : grande</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Taille du texte : très grande</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Arrête le test de performance et ferme la fenêtre.</translation>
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
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Choisir un préréglage de dégradé</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Choisir ce préréglage de dégradé</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Choisir un style de grain par défaut</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Quel style de grain préférez-vous ?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Grain fin</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Grain couleur grossier</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Choisir le grain fin monochrome</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Choisir le grain couleur grossier</translation>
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
    <name>HDRHistoryView</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Suchtext</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Letzte 7 Tage</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Letzte 30 Tage</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Letzte 90 Tage</source>
        <translation>90 derniers jours</translation>
    </message>
    <message>
        <source>Letzte 365 Tage</source>
        <translation>365 derniers jours</translation>
    </message>
    <message>
        <source>Alle Einträge</source>
        <translation>Toutes les entrées</translation>
    </message>
    <message>
        <source>Einträge nach ihrem Alter filtern</source>
        <translation>Filtrer les entrées par ancienneté</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Lecture auto</translation>
    </message>
    <message>
        <source>Die Einträge laufen von selbst durch</source>
        <translation>Fait défiler les entrées automatiquement</translation>
    </message>
    <message>
        <source>Zum ersten Eintrag</source>
        <translation>Aller à la première entrée</translation>
    </message>
    <message>
        <source>Eine Seite zurück</source>
        <translation>Une page en arrière</translation>
    </message>
    <message>
        <source>Ein Eintrag zurück</source>
        <translation>Entrée précédente</translation>
    </message>
    <message>
        <source>Ein Eintrag vor</source>
        <translation>Entrée suivante</translation>
    </message>
    <message>
        <source>Eine Seite vor</source>
        <translation>Une page en avant</translation>
    </message>
    <message>
        <source>Zum letzten Eintrag</source>
        <translation>Aller à la dernière entrée</translation>
    </message>
    <message>
        <source>History leeren</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Löscht alle Einträge der History</source>
        <translation>Supprime toutes les entrées de l&apos;historique</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>Aucune entrée trouvée</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Effacer l&apos;historique ?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Voulez-vous supprimer définitivement toutes les entrées de l&apos;historique ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Mode aperçu activé/désactivé</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Afficher les pixels écrêtés</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Facteur de zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>Mpx</translation>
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
        <translation>Informations</translation>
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
        <translation>Série d&apos;expositions</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algorithmes HDR</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Informations EXIF</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Histogramme HDR</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Willkommen bei Tavrel. &lt;img src=&quot;startup.png&quot;&gt; CODE_HOMEPAGEURL</source>
        <translation>Bienvenue dans Tavrel. &lt;img src=&quot;startup.png&quot;&gt; CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Fenêtre de chronologie</translation>
    </message>
    <message>
        <source>Videoeinstellungen</source>
        <translation>Paramètres vidéo</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Tavrel-Kestrova Projektdatei</source>
        <translation>Fichier de projet Tavrel Kestrova</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Projet enregistré automatiquement</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Un projet enregistré automatiquement a été trouvé. Voulez-vous le charger ?</translation>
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
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Mémoire insuffisante pour recadrer l&apos;image.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>est enregistré en .tif 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>est enregistré en .png 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>est enregistré en .jpg 8 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>est enregistré en .tiff 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>est enregistré en .png 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>est enregistré en .jp2 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>est enregistré en .ppm 16 bits.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>est enregistré en HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>est enregistré en OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>est enregistré en .tif32 32 bits.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>est enregistré en .pfm 32 bits.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Mémoire insuffisante pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Enregistrement réussi</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Charger un exemple</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>Video einladen...</source>
        <translation>Charger une vidéo...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Navigateur de données d&apos;image...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Enregistrer l&apos;image finale...</translation>
    </message>
    <message>
        <source>Video speichern...</source>
        <translation>Enregistrer la vidéo...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Imprimer l&apos;image finale...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copier l&apos;image finale dans le presse-papiers...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Kestrova&apos;-Produktfamilie.</source>
        <translation>Envoie l&apos;image actuelle à l&apos;application choisie de la gamme de produits « Kestrova ».</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ouvrir l&apos;image finale dans une application externe</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Créer un point d&apos;annulation</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Rétablir un point d&apos;annulation</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Lecteur de séquences d&apos;images</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse de panoramas</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-traitement</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Paramètres de calcul</translation>
    </message>
    <message>
        <source>Zudirad Homepage</source>
        <translation>Site web de Zudirad</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Banc d&apos;essai</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation>À propos de ce programme...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Fenêtre des raccourcis...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Fenêtre d&apos;informations</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>EXIF</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Afficher/masquer l&apos;interface</translation>
    </message>
    <message>
        <source>StyleSheet %1</source>
        <translation>Style %1</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Style libre</translation>
    </message>
    <message>
        <source>Fontsize %1</source>
        <translation>Taille de police %1</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Importer un module complémentaire</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Supprimer un module complémentaire</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Informations sur le module complémentaire</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Recadrage des données d&apos;image</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MonImage</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Création de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Ouvrir automatiquement</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Faut-il ouvrir la série d&apos;expositions créée dans votre éditeur externe ?</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exportation de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Mise en miroir des données d&apos;image</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotation des données d&apos;image</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>La zone sélectionnée est inférieure à la taille minimale. La zone va être ajustée</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projets...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Police par défaut</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Taille de police...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Modules complémentaires</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Chargement refusé</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Aucune nouvelle donnée d&apos;image ne peut être chargée pendant un calcul.</translation>
    </message>
    <message>
        <source>Bitte nur eine Video-Datei einladen.</source>
        <translation>Veuillez ne charger qu&apos;un seul fichier vidéo.</translation>
    </message>
    <message>
        <source>Bitte laden Sie nur Videodateien ein.</source>
        <translation>Veuillez ne charger que des fichiers vidéo.</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Charger une séquence d&apos;images</translation>
    </message>
    <message>
        <source>tavrel kestrova Einzelbild laden</source>
        <translation>Charger une image unique dans tavrel kestrova</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Charger un projet</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Impossible d&apos;écraser le projet</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Les projets d&apos;exemple ne peuvent pas être écrasés.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MonProjet</translation>
    </message>
    <message>
        <source>Das Projekt %1 existiert bereits. Soll es ersetzt werden?</source>
        <translation>Le projet %1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projet non enregistré. L&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Fichiers de projet incomplets.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Les fichiers de projet ne sont pas compatibles.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Récupération des points d&apos;annulation</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>L&apos;analyse de la série d&apos;expositions vérifie les problèmes d&apos;exposition et de netteté des images actives de la série.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Une seule image de la série est active ; il n&apos;y a rien à comparer.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>Aucune anomalie n&apos;a été trouvée dans les images actives de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Image n°</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>très sombre</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>très clair</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>légèrement flou</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>flou</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>Au moins une image doit rester active.</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>Aucune image inutilisée trouvée</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Aucune image inutilisée n&apos;a pu être trouvée.</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Réinitialiser l&apos;interface</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Faut-il rétablir les valeurs par défaut de tous les paramètres de l&apos;interface ?</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>Les modifications de la taille de l&apos;image sont impossibles en mode module externe.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>Impossible de charger de nouvelles données d&apos;image en mode module externe.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Le traitement par lots ne peut pas être lancé en mode module externe.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Les navigateurs d&apos;images ne peuvent pas être utilisés en mode module externe.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Les données d&apos;image du module externe ne peuvent pas être chargées en mode autonome. Veuillez quitter le mode autonome.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>En mode module externe, les données d&apos;image ne peuvent être envoyées qu&apos;au module externe.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Fonctions d&apos;image</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calcul du post-traitement</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Réinitialiser les paramètres de calcul</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Faut-il rétablir les valeurs par défaut de tous les paramètres de calcul ?</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Espace des points d&apos;annulation</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Il ne reste que peu de mémoire pour de nouveaux points d&apos;annulation. Voulez-vous nettoyer automatiquement les points d&apos;annulation ?</translation>
    </message>
    <message>
        <source>Video laden</source>
        <translation>Charger une vidéo</translation>
    </message>
    <message>
        <source>Videodatei öffnen</source>
        <translation>Ouvrir un fichier vidéo</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>Mein Video</source>
        <translation>Ma vidéo</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Créé avec</translation>
    </message>
    <message>
        <source>HomepageURL NEUTRAL</source>
        <translation>tavrel.example.org</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir l&apos;emplacement d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Charger un fichier de courbe</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Fichier de courbe</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Enregistrer le fichier de courbe</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>Ma courbe</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Enregistrer l&apos;image finale</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Mode aperçu ! Recalculer pour l&apos;envoi ?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Mode aperçu ! Recalculer ?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Préparation de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Enregistrement de la carte de profondeur</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Mémoire vive insuffisante pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Bilder öffnen...</source>
        <translation>Ouvrir des images...</translation>
    </message>
    <message>
        <source>Zum Beginnen Bilder über „Datei › Bilder öffnen...“ laden oder ein Video oder Projekt hierher ziehen.</source>
        <translation>Pour commencer, ouvrez des images avec « Fichier › Ouvrir des images... » ou déposez ici une vidéo ou un projet.</translation>
    </message>
    <message>
        <source>Zuschneiden...</source>
        <translation>Recadrer...</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>Développement RAW...</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Ce module complémentaire n’est pas compatible avec</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Ce module complémentaire nécessite au minimum la version du programme</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Votre version du programme est</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Module complémentaire importé</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Le module complémentaire a été importé avec succès.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>REDÉMARRAGE nécessaire :</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Pour utiliser le module complémentaire, veuillez fermer le programme et le redémarrer.</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Module complémentaire</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>nécessite</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>des fichiers modifiés ont été détectés.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Aucun module complémentaire importé n’a été trouvé.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>REDÉMARRAGE nécessaire</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>activation</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>désactivation</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Informations sur les modules complémentaires</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Voulez-vous vraiment supprimer le module complémentaire ?</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Module complémentaire supprimé</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Le module complémentaire a été supprimé avec succès.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Cette modification prendra effet au prochain démarrage de l’application principale.</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Veuillez cliquer sur le lien pour la télécharger</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Informations de mise à jour</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Vous utilisez la version actuelle</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://CODE_HOMEPAGEURL/fr/</translation>
    </message>
    <message>
        <source>Der Exportordner kann nicht verwendet werden.</source>
        <translation>Le dossier d&apos;exportation ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Exportation impossible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Les projets d&apos;exemple ne peuvent pas être exportés.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild konnte nicht an die Host-Anwendung übergeben werden.</source>
        <translation>L&apos;image résultante n&apos;a pas pu être transmise à l&apos;application hôte.</translation>
    </message>
    <message>
        <source>Presets importieren...</source>
        <translation>Importer des préréglages...</translation>
    </message>
    <message>
        <source>Preset exportieren...</source>
        <translation>Exporter le préréglage...</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren...</source>
        <translation>Combiner des préréglages...</translation>
    </message>
    <message>
        <source>HTML-Galerie erstellen...</source>
        <translation>Créer une galerie HTML...</translation>
    </message>
    <message>
        <source>RAW-Modul...</source>
        <translation>Module RAW...</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln...</source>
        <translation>Empiler une séquence d&apos;images...</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Sélectionner les images d&apos;offset (bias)</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Sélectionner les images de noir (darks)</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Sélectionner les images de PLU (flats)</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Sélectionner les images brutes (lights)</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Mémoire insuffisante pour l&apos;image résultant de l&apos;empilement</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Mémoire insuffisante pour traiter l&apos;image</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>MasterOffset</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>MasterNoir</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>MasterPLU</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>MasterBrut</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Enregistrer l&apos;image empilée</translation>
    </message>
    <message>
        <source>Stacking abgeschlossen</source>
        <translation>Empilement terminé</translation>
    </message>
    <message>
        <source>Der Stacking Vorgang ist abgeschlossen.</source>
        <translation>L&apos;empilement est terminé.</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Enregistrement du masque</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Traitement par lots...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung 32-Bit HDR...</source>
        <translation>Traitement par lots HDR 32 bits...</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Base de textures (*.tdb)</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Enregistrer la texture comme image</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>Ma base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Charger une base de textures</translation>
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
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamique : en mode pleine taille uniquement</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamique :</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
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
        <source>HDR-Dynamik Optimierung</source>
        <translation>Optimisation de la dynamique HDR</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Il est recommandé d&apos;effectuer l&apos;optimisation de la dynamique HDR en mode aperçu. Faut-il activer ce mode temporairement ?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Activer la correction automatique des images fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Voulez-vous vraiment supprimer les pondérations actuelles et activer la correction automatique des images fantômes ?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Désactiver la correction automatique des images fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Voulez-vous vraiment supprimer les pondérations actuelles et désactiver la correction des images fantômes ?</translation>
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
        <translation>Programmes externes</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Format d&apos;exportation :</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Enregistrer les fichiers exportés dans le dossier d&apos;origine</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Préfixe de fichier :</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Suffixe de fichier :</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Éditeur d&apos;images</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Éditeur d&apos;images CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Éditeur d&apos;images LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Éditeur d&apos;images ELE11</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Qualité de calcul</translation>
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
        <translation>Superquadrique</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Mode de lissage</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinéaire</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadrilinéaire</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Options de tone mapping</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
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
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>petit fichier</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>JPEG optimisé</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Enregistrer en JPEG progressif</translation>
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
        <translation>non compressé</translation>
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
        <translation>Entrelacé</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>Options HDR</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Conversion de la luminance</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Séries d&apos;expositions</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images uniques</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Options gamma</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>Valeur gamma HDR</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Utilisé uniquement pour les formats d&apos;image à virgule flottante.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>Gamma HDR dans l&apos;affichage de l&apos;image</translation>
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
        <translation>Niveau</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>utiliser tous les cœurs du processeur</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 pixels</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Mégapixels</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Affichage principal</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Premier affichage :</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>Image HDR</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-traitement</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>Points d&apos;annulation automatiques</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>point d&apos;annulation automatique avant le développement RAW</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>point d&apos;annulation automatique avant le pinceau HDR</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>point d&apos;annulation automatique avant la correction des défauts du capteur</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>point d&apos;annulation automatique avant la peinture sélective</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>point d&apos;annulation automatique avant le module couleur</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Afficher la préparation de l&apos;image à l&apos;importation</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Enregistrement des images</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse panoramique</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Ramener la vue à sa direction et à son zoom de départ</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverser le sens vertical de la souris</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverser le sens horizontal de la souris</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Laisser le panorama tourner tout seul</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Quitter la visionneuse panoramique</translation>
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
        <translation>Choisir la position dans l&apos;image</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Courbe personnalisée</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Surexposé</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Sous-exposé</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Étendre</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Compresser fortement</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Surétendre</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Ombre profonde</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Courbe personnalisée</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Plat</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Constante basse</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Couper les extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protéger les hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protéger les ombres</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protéger hautes lumières et ombres</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copier la courbe dans le presse-papiers</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Coller la courbe depuis le presse-papiers</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Inverser la courbe horizontalement</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Inverser la courbe verticalement</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Enregistrer la courbe dans un fichier</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Charger une courbe depuis un fichier</translation>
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
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Obscurcir</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Addition limitée</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Addition de la différence</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double intensité</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubique</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidienne</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Fondu enchaîné</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Négation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Addition inverse</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Superposition négative</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Lumière tamisée</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Lumière crue</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lumière linéaire</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lumière ponctuelle</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Densité couleur -</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Densité couleur +</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Densité linéaire -</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Densité linéaire +</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Réflexion</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Étendre la couleur</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compresser la couleur</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Mélange maximal</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Division quadratique</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phénix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Dominante ombres</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Dominante tons moyens</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Dominante hautes lumières</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Hautes lumières vives</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Dominante niveaux de gris</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Dominante couleurs</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Couche rouge</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Couche verte</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Couche bleue</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Sans couche rouge</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Sans couche verte</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Sans couche bleue</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>Teinte TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>Saturation TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>Couleur TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>Luminance TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>Géométrique TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>Luminance minimale TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>Luminance maximale TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>Couleur minimale TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>Couleur maximale TSV</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>Teinte TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>Saturation TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>Couleur TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>Luminance TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>Géométrique TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>Luminance minimale TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>Luminance maximale TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>Couleur minimale TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>Couleur maximale TSL</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Opérateurs de tone mapping : double-cliquez ou faites glisser un opérateur vers la pile pour l&apos;appliquer</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filtres de post-traitement : double-cliquez ou faites glisser un filtre vers la pile pour l&apos;appliquer</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>tout afficher</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Filtres de masque</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Filtres de contours</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Filtres géométriques</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Filtres d&apos;exposition</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Filtres de lissage</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Filtres artistiques</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>tout masquer</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Rechercher les effets par nom</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtres choisis</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Les filtres appliqués à l&apos;image, dans l&apos;ordre de traitement</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>activer tous les filtres choisis</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>activer tous les filtres jusqu&apos;au filtre sélectionné</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>activer uniquement le filtre sélectionné</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>désactiver tous les filtres choisis</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360°</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Traiter l&apos;image comme un panorama à 360° afin que les filtres se raccordent entre les bords gauche et droit</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Afficher ou masquer l&apos;indicateur de rayon</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtres de post-traitement</translation>
    </message>
    <message>
        <source>LUT Title</source>
        <translation>LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Area</source>
        <translation>Tables de correspondance des couleurs (LUT) : appliquer, créer et gérer des styles photo</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Button</source>
        <translation>Réinitialiser la LUT</translation>
    </message>
    <message>
        <source>LUT from Image</source>
        <translation>LUT depuis une image</translation>
    </message>
    <message>
        <source>tooltip LUT from Image</source>
        <translation>Créer une LUT à partir de l&apos;image actuelle</translation>
    </message>
    <message>
        <source>tooltip LUT Active Button</source>
        <translation>Activer ou désactiver la LUT</translation>
    </message>
    <message>
        <source>tooltip Creaste new Lut</source>
        <translation>Créer une nouvelle LUT</translation>
    </message>
    <message>
        <source>tooltip LUT from file</source>
        <translation>Charger une LUT depuis un fichier</translation>
    </message>
    <message>
        <source>tooltip LUT Prev Image Button</source>
        <translation>Image de référence précédente</translation>
    </message>
    <message>
        <source>tooltip LUT Image Label</source>
        <translation>Image de référence de la LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Next Image Button</source>
        <translation>Image de référence suivante</translation>
    </message>
    <message>
        <source>tooltip LUT Size17 Button</source>
        <translation>Taille de LUT 17 × 17 × 17</translation>
    </message>
    <message>
        <source>tooltip LUT Size25 Button</source>
        <translation>Taille de LUT 25 × 25 × 25</translation>
    </message>
    <message>
        <source>tooltip LUT Size32 Button</source>
        <translation>Taille de LUT 32 × 32 × 32</translation>
    </message>
    <message>
        <source>tooltip LUT Size64 Button</source>
        <translation>Taille de LUT 64 × 64 × 64</translation>
    </message>
    <message>
        <source>tooltip LUT Type1 Button</source>
        <translation>Type de LUT 1</translation>
    </message>
    <message>
        <source>tooltip LUT Type2 Button</source>
        <translation>Type de LUT 2</translation>
    </message>
    <message>
        <source>LUT Database</source>
        <translation>Bibliothèque de LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Browser Button</source>
        <translation>Parcourir les styles LUT</translation>
    </message>
    <message>
        <source>Tooltip LUT Styles Combobox</source>
        <translation>Styles LUT enregistrés</translation>
    </message>
    <message>
        <source>tooltip LUT AddDatabase Button</source>
        <translation>Ajouter la LUT actuelle à la bibliothèque</translation>
    </message>
    <message>
        <source>tooltip LUT DelDatabase Button</source>
        <translation>Retirer la LUT choisie de la bibliothèque</translation>
    </message>
    <message>
        <source>LUT Export</source>
        <translation>Exporter la LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Save Button</source>
        <translation>Enregistrer la LUT en fichier .cube</translation>
    </message>
    <message>
        <source>LUT Layermethod</source>
        <translation>Mode de fusion de la LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Layer Browser Button</source>
        <translation>Parcourir les modes de fusion</translation>
    </message>
    <message>
        <source>Tooltip LUT Layermethod Combobox</source>
        <translation>Manière dont la LUT est fusionnée avec l&apos;image</translation>
    </message>
    <message>
        <source>LUT Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>tooltip LUT Intensity Slider</source>
        <translation>Intensité de la LUT</translation>
    </message>
    <message>
        <source>LUT Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip LUT Brightness Slider</source>
        <translation>Luminosité du résultat de la LUT</translation>
    </message>
    <message>
        <source>LUT Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip LUT Contrast Slider</source>
        <translation>Contraste du résultat de la LUT</translation>
    </message>
    <message>
        <source>LUT Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip LUT Saturation Slider</source>
        <translation>Saturation du résultat de la LUT</translation>
    </message>
    <message>
        <source>LUT balance white</source>
        <translation>Équilibre des hautes lumières</translation>
    </message>
    <message>
        <source>tooltip LUT balance white Slider</source>
        <translation>Équilibre des couleurs des hautes lumières</translation>
    </message>
    <message>
        <source>LUT balance black</source>
        <translation>Équilibre des ombres</translation>
    </message>
    <message>
        <source>tooltip LUT balance black Slider</source>
        <translation>Équilibre des couleurs des ombres</translation>
    </message>
    <message>
        <source>LUT balance red</source>
        <translation>Équilibre du rouge</translation>
    </message>
    <message>
        <source>tooltip LUT balance red Slider</source>
        <translation>Équilibre de la couche rouge</translation>
    </message>
    <message>
        <source>LUT balance green</source>
        <translation>Équilibre du vert</translation>
    </message>
    <message>
        <source>tooltip LUT balance green Slider</source>
        <translation>Équilibre de la couche verte</translation>
    </message>
    <message>
        <source>LUT balance blue</source>
        <translation>Équilibre du bleu</translation>
    </message>
    <message>
        <source>tooltip LUT balance blue Slider</source>
        <translation>Équilibre de la couche bleue</translation>
    </message>
    <message>
        <source>LUT protect lights</source>
        <translation>Protéger les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip LUT protect lights Slider</source>
        <translation>Préserve les hautes lumières de la modification de la LUT</translation>
    </message>
    <message>
        <source>LUT protect shadows</source>
        <translation>Protéger les ombres</translation>
    </message>
    <message>
        <source>tooltip LUT protect shadows Slider</source>
        <translation>Préserve les ombres de la modification de la LUT</translation>
    </message>
    <message>
        <source>LUT protect saturation</source>
        <translation>Protéger la saturation</translation>
    </message>
    <message>
        <source>tooltip LUT protect saturation Slider</source>
        <translation>Préserve les couleurs saturées de la modification de la LUT</translation>
    </message>
    <message>
        <source>LUT protect skin</source>
        <translation>Protéger les tons chair</translation>
    </message>
    <message>
        <source>tooltip LUT protect skin Slider</source>
        <translation>Préserve les tons chair de la modification de la LUT</translation>
    </message>
    <message>
        <source>LUT protect sky</source>
        <translation>Protéger le ciel</translation>
    </message>
    <message>
        <source>tooltip LUT protect sky Slider</source>
        <translation>Préserve le ciel de la modification de la LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Parameter Button</source>
        <translation>Réinitialiser les paramètres de la LUT</translation>
    </message>
    <message>
        <source>LUT parameter Areas</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>tooltip LUT parameter button</source>
        <translation>Afficher ou masquer les paramètres de la LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Balance Button</source>
        <translation>Réinitialiser l&apos;équilibre des couleurs</translation>
    </message>
    <message>
        <source>LUT balance Areas</source>
        <translation>Équilibre des couleurs</translation>
    </message>
    <message>
        <source>tooltip LUT balance button</source>
        <translation>Afficher ou masquer l&apos;équilibre des couleurs</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Protect Button</source>
        <translation>Réinitialiser la protection</translation>
    </message>
    <message>
        <source>LUT protect Areas</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>tooltip LUT protect button</source>
        <translation>Afficher ou masquer les réglages de protection</translation>
    </message>
    <message>
        <source>kein LUT vorhanden</source>
        <translation>aucune LUT disponible</translation>
    </message>
    <message>
        <source>Es sind keine LUT Stile gespeichert.</source>
        <translation>Aucun style LUT n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>LUT Browser</source>
        <translation>Navigateur de LUT</translation>
    </message>
    <message>
        <source>LUT Browser trotz Verlust der aktuellen Einstellungen starten?</source>
        <translation>Lancer le navigateur de LUT malgré la perte des réglages actuels ?</translation>
    </message>
    <message>
        <source>LUT message not loadable text</source>
        <translation>Le fichier LUT n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>LUT message lut file loaded: %1</source>
        <translation>Fichier LUT chargé : %1</translation>
    </message>
    <message>
        <source>LUT message size found: %1</source>
        <translation>Taille trouvée : %1</translation>
    </message>
    <message>
        <source>LUT message allowed from 2 to %1</source>
        <translation>Autorisé : de 2 à %1</translation>
    </message>
    <message>
        <source>LUT not loadable headline</source>
        <translation>Impossible de charger la LUT</translation>
    </message>
    <message>
        <source>My LUT Savename</source>
        <translation>Ma LUT</translation>
    </message>
    <message>
        <source>LUT einstellbar</source>
        <translation>LUT réglable</translation>
    </message>
    <message>
        <source>LUT Add Database Dialog</source>
        <translation>Ajouter un style LUT</translation>
    </message>
    <message>
        <source>LUT Enter Name:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LUT Preset löschen</source>
        <translation>Supprimer le préréglage LUT</translation>
    </message>
    <message>
        <source>LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?</source>
        <translation>Voulez-vous supprimer le préréglage actuellement sélectionné ?</translation>
    </message>
    <message>
        <source>LUT neu erstellen</source>
        <translation>Créer une nouvelle LUT</translation>
    </message>
    <message>
        <source>Wollen Sie einen neuen leeren LUT Fotostil erstellen und Ihre aktuellen Einstellungen verwerfen?</source>
        <translation>Voulez-vous créer un nouveau style photo LUT vide et abandonner vos réglages actuels ?</translation>
    </message>
    <message>
        <source>LUT Name create new</source>
        <translation>Nouvelle LUT</translation>
    </message>
    <message>
        <source>LUT-Datei einladen</source>
        <translation>Charger un fichier LUT</translation>
    </message>
    <message>
        <source>LUT-Datei</source>
        <translation>Fichier LUT</translation>
    </message>
    <message>
        <source>My LUT style</source>
        <translation>Mon style LUT</translation>
    </message>
    <message>
        <source>LUT speichern</source>
        <translation>Enregistrer la LUT</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Parcourir les modes de fusion</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacité de l&apos;effet en pour cent</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Modifier la géométrie dans l&apos;image</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copier les géométries</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Coller les géométries copiées</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Supprimer toutes les géométries de cet effet</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choisir la texture</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>aucun paramètre disponible</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Coller les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Faut-il coller toutes les géométries depuis le presse-papiers ?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Faut-il supprimer toutes les géométries de cet effet ?</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Lecture en temps réel</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>La lecture en temps réel n&apos;est disponible qu&apos;en mode aperçu.</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Effet de calque : </translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Supprimer tous les opérateurs</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Faut-il retirer tous les opérateurs de la liste ?</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combiner des préréglages</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Premier préréglage (A) de la combinaison</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Second préréglage (B), ajouté après A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Aperçu du préréglage A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Aperçu du préréglage B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Aperçu de la combinaison : les opérateurs de A suivis de ceux de B</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Créer le préréglage combiné</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Fermer sans combiner</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Combiner des préréglages&lt;/b&gt;&lt;br/&gt;Choisissez le préréglage A et le préréglage B. Le nouveau préréglage applique d&apos;abord tous les opérateurs de A, puis tous ceux de B, chacun avec ses propres réglages. Les modifications non enregistrées des deux préréglages sont prises en compte. « Combiner » demande un nom et ajoute le résultat à vos préréglages.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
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
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>copie</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Saisissez un nouveau nom :</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Réinitialiser le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Descendre</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surréaliste</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paysage</translation>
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
        <translation>Artistique</translation>
    </message>
    <message>
        <source>Preset Title</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Aucun préréglage de post-traitement trouvé ! Veuillez réinstaller le programme.</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Ouvre le navigateur de préréglages : tous les préréglages appliqués côte à côte à l&apos;image actuelle.</translation>
    </message>
    <message>
        <source>Browser öffnen</source>
        <translation>Ouvrir le navigateur</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Rechercher des préréglages : affiche ceux dont le nom ou les mots-clés contiennent le texte.</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Choisissez un mot-clé des préréglages à rechercher.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Cliquez sur l&apos;image pour appliquer le préréglage ; clic droit pour réinitialiser, enregistrer et renommer.</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Recherche libre</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>(aucun mot-clé)</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget tavrel</source>
        <translation>&lt;b&gt;Préréglages&lt;/b&gt;&lt;br&gt;Chaque image montre la photo actuelle avec un préréglage. Cliquez sur une image pour appliquer son préréglage. La ligne de recherche et la liste de mots-clés filtrent la liste. Un clic droit sur une image permet de réinitialiser, d&apos;enregistrer ou de renommer son préréglage.</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Préréglages importés :</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Préréglages déjà présents :</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Préréglages incompatibles :</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Préréglages défectueux :</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Préréglages appartenant à des modules complémentaires :</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Importation de préréglages</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MonPreset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Exporter le préréglage</translation>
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
        <source>Leere Auswahl</source>
        <translation>Sélection vide</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aucun préréglage n&apos;est actuellement sélectionné</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Nombreuses images à calculer</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Un très grand nombre de préréglages est actuellement actif pour le navigateur. Voulez-vous vraiment tous les calculer ?</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Mode aperçu ?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>La galerie doit-elle être créée à la taille de l&apos;aperçu ?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Image d&apos;origine</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Annuler le calcul ?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Voulez-vous vraiment annuler la création de la galerie ?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>créé avec</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Tag</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>heures</translation>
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
        <translation>seconde</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation>Temps écoulé : </translation>
    </message>
    <message>
        <source>Estimated time left: </source>
        <translation>Temps restant estimé : </translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Une erreur s&apos;est produite : consultez le journal ou continuez</translation>
    </message>
    <message>
        <source>wird ermittelt</source>
        <translation>en cours de calcul</translation>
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
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Adapter à l&apos;affichage de l&apos;appareil</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>Rotation automatique</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-spline d&apos;ordre 1</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinéaire</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>B-spline cubique</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cubique</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>filtre sinc</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualité normale</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Qualité élevée</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualité ultra</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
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
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>réduire davantage le bruit des images sombres</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>corriger les pixels chauds</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>optimiser l&apos;exposition</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>optimiser les couleurs des zones sombres</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>Espace colorimétrique sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Espace colorimétrique Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>Espace colorimétrique ProPhoto RGB</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Qualité rapide</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Qualité ultra PLUS</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>recadrage automatique des images alignées</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>Aucune interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Interpolation linéaire</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Interpolation quadratique</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Interpolation cubique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>Interpolation en courbe en S</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Interpolation en courbe en S quadratique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Interpolation en courbe en S cubique</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>corriger le décalage</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>corriger la rotation de l&apos;appareil</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>corriger le zoom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>corriger mouvement/cisaillement/rotation</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>corriger les micro-détails</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Précision</translation>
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
        <source>Suchradius</source>
        <translation>Rayon de recherche</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>utiliser l&apos;algorithme génétique</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>utiliser le MTB local</translation>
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
        <translation>fort</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher la fenêtre</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Photo de nuit</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Vieilles voûtes et caves</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Plantes et jardins</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Plans d&apos;eau</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macrophotographie</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Lumière de bougie</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Ampoule 100 W</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lampe halogène</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Soleil du matin/du soir</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Soleil de midi</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Ciel couvert</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Ciel bleu (ombre)</translation>
    </message>
    <message>
        <source>RAW-Entwicklung tavrel</source>
        <translation>Développement RAW – Tavrel</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Type d&apos;image</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Le type de scène des images</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Met les images à l&apos;échelle lors du chargement</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Taille des images chargées en pourcentage</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Filtre de rééchantillonnage utilisé pour la mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convertit les images dans l&apos;espace colorimétrique choisi lors du chargement</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Espace colorimétrique des images chargées</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Applique une balance des blancs aux images lors du chargement</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Source lumineuse de la scène ; « automatique » la mesure dans l&apos;image</translation>
    </message>
    <message>
        <source>%1K</source>
        <translation>%1 K</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Température de couleur en kelvins ; cliquez sur la barre ou saisissez une valeur</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>Options RAW</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Manière de décoder les fichiers RAW</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>Normalisation automatique des couleurs</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Normalise automatiquement les couleurs des fichiers RAW</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Adapte la luminosité d&apos;un fichier RAW à l&apos;aperçu intégré de l&apos;appareil</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>Optimisation automatique</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimise automatiquement les fichiers RAW lors du décodage</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Fait pivoter les images selon l&apos;orientation enregistrée par l&apos;appareil</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Réduit le bruit des images lors du chargement</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Réduction du bruit normale</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Réduction du bruit de haute qualité</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Meilleure réduction du bruit, la plus lente</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Net conserve plus de détails, doux supprime plus de bruit</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Les images plus sombres sont davantage débruitées</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Supprime les pixels chauds</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimise l&apos;exposition des images lors du chargement</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Optimise les valeurs d&apos;exposition de la série</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Optimise les couleurs des zones sombres</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Extraire les détails des hautes lumières</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Récupère les détails dans les hautes lumières</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>Utiliser les données brutes du capteur (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Travaille avec les données d&apos;origine du capteur des fichiers RAW</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligne les images d&apos;une série après le chargement</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Alignement rapide</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Alignement normal</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Alignement de haute qualité</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Alignement très précis</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Alignement le plus précis ; très long</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Taille des bitmaps comparés lors de l&apos;alignement</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>Taille de bitmap 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>Taille de bitmap 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>Taille de bitmap 6</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Recadre les bords laissés vides par l&apos;alignement</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation qui atténue les artefacts d&apos;alignement</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrige les décalages entre les images</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrige la rotation de l&apos;appareil</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corrige le zoom de l&apos;appareil</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrige le mouvement, le cisaillement et la rotation des détails</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Corrige les plus fins détails</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Précision de l&apos;alignement</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Distance de recherche de l&apos;alignement, en pixels</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Utilise un algorithme génétique pour l&apos;alignement</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprime les fantômes dus au mouvement entre les images</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Supprime les fantômes région par région</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Intensité de la suppression des fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté des bords de la suppression des fantômes</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Afficher cette fenêtre à chaque ouverture d&apos;images avec développement RAW</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Continuer avec ces réglages</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Attention : temps de calcul long</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>Le mode d&apos;alignement ultra entraîne des temps de calcul très longs.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow tavrel Topic</source>
        <translation>&lt;h3&gt;Développement RAW&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow tavrel</source>
        <translation>&lt;p&gt;Ces options s&apos;appliquent à chaque image ou série ouverte ensuite : balance des blancs (un préréglage, un clic sur la barre de température de couleur ou une température saisie) et espace colorimétrique de sortie, chacun lorsque son groupe est coché.&lt;/p&gt;&lt;p&gt;Les options sont conservées dans « rawdev.ini » de votre dossier utilisateur. Le bouton par défaut rétablit les valeurs par défaut ; Continuer les applique et ferme la fenêtre.&lt;/p&gt;&lt;p&gt;Avec « Toujours afficher la fenêtre » coché, l&apos;ouverture d&apos;images avec développement RAW attend que vous appuyiez sur Continuer.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Unterstützte RAW-Formate</source>
        <translation>Formats RAW pris en charge</translation>
    </message>
    <message>
        <source>Alle Hersteller</source>
        <translation>Tous les fabricants</translation>
    </message>
    <message>
        <source>Im Browser anzeigen</source>
        <translation>Afficher dans le navigateur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Appareils photo pris en charge</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filtre de recherche</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Ouvre la liste des raccourcis comme page web dans votre navigateur</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Ferme la liste des raccourcis clavier</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Vue de l’image</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Navigateur des variantes</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>[Menu]loadVideoAct</source>
        <translation>Ouvrir une vidéo</translation>
    </message>
    <message>
        <source>[Menu]saveResultVideoAct</source>
        <translation>Enregistrer la vidéo résultat</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Envoyer l’image résultat vers</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Exporter la série d’expositions</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Enregistrer un point de restauration</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Charger un point de restauration</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Mappage tonal/Post-traitement</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Réinitialiser la disposition des fenêtres</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Page d’accueil</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Taille réelle (100 %)</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Verrouiller la loupe</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Déplacer vers la gauche</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Déplacer vers la droite</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Retour au début</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Au centre</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Choisir la variante</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Supprimer la variante</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Compacter la vue</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Maj</translation>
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
        <translation>Suppr</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Raccourcis clavier</translation>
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
        <translation>Statistiques d’utilisation</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Ferme les statistiques d’utilisation</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Personnaliser le style de l’interface</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Personnaliser le style</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Cliquez ou faites glisser pour choisir la couleur de l’interface</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>La couleur d’interface choisie</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>Thème clair</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Affiche la variante claire des couleurs</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>Thème arrondi</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Donne des coins arrondis aux boutons et aux cadres</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Applique la couleur et les coins choisis à l’interface</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Ferme la fenêtre et conserve le style actuel</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Éclatant</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Dramatique</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Surréaliste</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Choisir un style de mappage tonal</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Quel style HDR préférez-vous ?</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choisit ce style comme point de départ</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Charger ce point de la chronologie</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Modifier la note de ce point de la chronologie</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Supprimer ce point de la chronologie</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>entrée d&apos;annulation</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>entrées d&apos;annulation</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>disponible(s)</translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation>Saisir une note</translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Saisissez une note :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Supprimer un point d&apos;annulation</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce point d&apos;annulation ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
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
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Affiche cette fenêtre à chaque démarrage</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Ferme la fenêtre de bienvenue</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Mémoire disponible insuffisante.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Le fichier n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Suppression des pixels chauds</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimisation des zones sombres</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calcul de la balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calcul de la réduction du bruit</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Le fichier image n&apos;a pas pu être rechargé</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Le fichier image rechargé n&apos;a pas la résolution correspondante</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Mémoire disponible insuffisante.</translation>
    </message>
</context>
<context>
    <name>IShellServices</name>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Maske entfernen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Supprime le masque de sélection actuel : les filtres suivants agissent de nouveau sur toute l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Mode de fusion avec lequel le filtre est appliqué sur l&apos;image inférieure, et son opacité.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Limite le filtre à une zone sélectionnée de l&apos;image.</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Masque - détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Limite les filtres suivants aux zones détaillées et texturées de l&apos;image.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>tooltip MA Maskenstärke</source>
        <translation>Force avec laquelle les zones détaillées sont sélectionnées.</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Lisser le masque</translation>
    </message>
    <message>
        <source>tooltip MA Maskenglättung</source>
        <translation>Adoucit les bords du masque sur le rayon indiqué.</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Ajouter la luminance</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHelligkeit</source>
        <translation>Ajoute la luminosité de l&apos;image au masque ou la soustrait.</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <source>tooltip MA MaskenInvers</source>
        <translation>Inverse le masque pour sélectionner les zones opposées.</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Afficher le masque</translation>
    </message>
    <message>
        <source>tooltip MA MaskeShow</source>
        <translation>Affiche le masque sur l&apos;image pour vérifier la sélection.</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Masque - hors détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Limite les filtres suivants aux zones planes de l&apos;image, pauvres en détails.</translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>Hors détails</translation>
    </message>
    <message>
        <source>tooltip MA MaskenstärkeNonDetails</source>
        <translation>Force avec laquelle les zones planes pauvres en détails sont sélectionnées.</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Masque - luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Limite les filtres suivants aux zones choisies selon leur luminosité.</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip MA MaskenLuminanz</source>
        <translation>Plage de luminosité sélectionnée, du sombre au clair.</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Masque - saturation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Limite les filtres suivants aux zones choisies selon leur saturation.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSättigung</source>
        <translation>Plage de saturation sélectionnée, des couleurs atténuées aux couleurs vives.</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Masque - teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Limite les filtres suivants aux zones proches d&apos;une teinte choisie.</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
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
        <source>tooltip MA MaskenToleranz</source>
        <translation>Écart maximal d&apos;une couleur par rapport à la teinte choisie pour être encore sélectionnée.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>tooltip MA Farbtonauswahl</source>
        <translation>Teinte à sélectionner ; prélevez-la dans l&apos;image ou choisissez-la.</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Masque - hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Limite les filtres suivants aux hautes lumières de l&apos;image.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHighlights</source>
        <translation>Force avec laquelle les hautes lumières sont sélectionnées.</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Masque - tons moyens</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Limite les filtres suivants aux tons moyens de l&apos;image.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>tooltip MA MaskenMidtones</source>
        <translation>Force avec laquelle les tons moyens sont sélectionnés.</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Masque - ombres</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Limite les filtres suivants aux ombres de l&apos;image.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>tooltip MA MaskenShadows</source>
        <translation>Force avec laquelle les ombres sont sélectionnées.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Masque - part de rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Limite les filtres suivants aux zones à forte part de rouge.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>tooltip MA MaskenRotanteil</source>
        <translation>Force avec laquelle les zones à forte part de rouge sont sélectionnées.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Masque - part de vert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Limite les filtres suivants aux zones à forte part de vert.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenGrünanteil</source>
        <translation>Force avec laquelle les zones à forte part de vert sont sélectionnées.</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Masque - part de bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Limite les filtres suivants aux zones à forte part de bleu.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenBlauanteil</source>
        <translation>Force avec laquelle les zones à forte part de bleu sont sélectionnées.</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Masque - min/max</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Limite les filtres suivants à une plage de luminosité entre un point noir et un point blanc.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSchwarz</source>
        <translation>Luminosité la plus sombre qui appartient encore au masque.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>tooltip MA MaskenWeiß</source>
        <translation>Luminosité la plus claire qui appartient encore au masque.</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Masque - courbe tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Limite les filtres suivants selon une courbe librement tracée sur la luminosité.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation</source>
        <translation>Courbe qui fixe la force de sélection de chaque luminosité.</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Masque - tons chair</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Limite les filtres suivants aux tons chair.</translation>
    </message>
    <message>
        <source>Hauttöne</source>
        <translation>Tons chair</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>peu</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>beaucoup</translation>
    </message>
    <message>
        <source>tooltip MA SkinColor Strength</source>
        <translation>Étendue de la plage de tons chair sélectionnée.</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Réduction du bruit de luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Supprime le bruit de luminance avec un filtre par patchs qui préserve les contours et les détails fins.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>tooltip Schärfe</source>
        <translation>Quantité de netteté conservée : les valeurs basses gardent plus de détails, les valeurs hautes lissent davantage.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>tooltip Qualität</source>
        <translation>Qualité du filtre ; des valeurs plus élevées donnent de meilleurs résultats mais prennent plus de temps.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>tooltip Maskierung</source>
        <translation>Courbe qui fixe la force du filtre pour chaque luminosité de l&apos;image.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Accentuation de la luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Accentue l&apos;image par rapport à une moyenne par patchs, ce qui évite les halos et l&apos;amplification du bruit.</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Stärke</source>
        <translation>Force de l&apos;effet.</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Réduction du bruit (médiane)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Supprime les points parasites et le grain fin avec un filtre médian 3 × 3.</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Réduction du bruit (min-max)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Lisse le bruit de luminance en conservant les couleurs et le contraste des contours.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Réduit le bruit en mélangeant chaque pixel avec la moyenne de ses voisins de luminosité semblable.</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Suppression des taches de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Supprime le bruit chromatique en grandes taches (nuages de couleur) de l&apos;image.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Rayon de la zone autour de chaque pixel prise en compte par le filtre.</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Réduction du bruit (bandes)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Atténue les effets de bandes et les paliers dans les dégradés doux.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>tooltip Intensität</source>
        <translation>Intensité de l&apos;effet.</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation>Réduction du bruit de luminance masquée (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Supprime le bruit de luminance avec le filtre HD uniquement là où un masque de détails le permet, en épargnant les détails fins.</translation>
    </message>
    <message>
        <source>tooltip Details</source>
        <translation>Prise en compte des détails fins.</translation>
    </message>
    <message>
        <source>tooltip Maske glätten</source>
        <translation>Adoucit les bords du masque de détails sur le rayon indiqué.</translation>
    </message>
    <message>
        <source>tooltip Luminanz addieren</source>
        <translation>Ajoute la luminosité de l&apos;image au masque de détails ou la soustrait.</translation>
    </message>
    <message>
        <source>tooltip Maske invertieren</source>
        <translation>Inverse le masque de détails pour que le filtre agisse sur les zones opposées.</translation>
    </message>
    <message>
        <source>tooltip Maske anzeigen</source>
        <translation>Affiche le masque de détails sur l&apos;image pour le vérifier.</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Accentuation de la luminance masquée (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Accentue avec le filtre HD uniquement là où un masque de détails le permet, en épargnant les zones planes.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Accentuation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Augmente le contraste à l&apos;échelle la plus fine pour rendre l&apos;image plus nette.</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Érosion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Fait s&apos;étendre les zones sombres sur les zones claires voisines.</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Radius</source>
        <translation>Distance sur laquelle les zones s&apos;étendent sur leur voisinage.</translation>
    </message>
    <message>
        <source>tooltip EH Erode Schärfe</source>
        <translation>Netteté de l&apos;érosion : doux fond en douceur, net donne des bords francs.</translation>
    </message>
    <message>
        <source>tooltip EH Erode Maskierung</source>
        <translation>Courbe qui fixe la force de l&apos;érosion pour chaque luminosité.</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Fait s&apos;étendre les zones claires sur les zones sombres voisines.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Schärfe</source>
        <translation>Netteté de la dilatation : doux fond en douceur, net donne des bords francs.</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Maskierung</source>
        <translation>Courbe qui fixe la force de la dilatation pour chaque luminosité.</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Réduire les artefacts</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Réduit les artefacts de compression et les effets de bandes, puis applique un tramage fin.</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Korrektur</source>
        <translation>Force de la correction des artefacts de compression.</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Dispersion</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Streuung</source>
        <translation>Étendue de la correction autour de chaque artefact.</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Tramage</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Dithering</source>
        <translation>Intensité du tramage fin qui masque les paliers restants.</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Tramage (Floyd-Steinberg)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Applique un tramage par diffusion d&apos;erreur de Floyd-Steinberg pour masquer les bandes dans les dégradés.</translation>
    </message>
    <message>
        <source>tooltip EH DitherFS Dithering</source>
        <translation>Intensité du tramage par diffusion d&apos;erreur.</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Renforcement des contours</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Renforce les détails grossiers et fins avec un filtre qui préserve les contours.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro-détails</translation>
    </message>
    <message>
        <source>tooltip Makrodetail</source>
        <translation>Renforce les structures grossières.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <source>tooltip Mikrodetail</source>
        <translation>Renforce les structures fines.</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Renforcement des contours par teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Renforce les détails grossiers et fins uniquement dans les zones d&apos;une teinte choisie.</translation>
    </message>
    <message>
        <source>tooltip Farbton</source>
        <translation>Couleur ou teinte utilisée par l&apos;effet.</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Réduction du bruit (itérative)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Réduit le bruit en plusieurs passes sur un rayon choisi.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>tooltip Iterationen</source>
        <translation>Nombre de passes ; davantage de passes renforcent l&apos;effet.</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Réduction du bruit du ciel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Lisse le bruit uniquement dans les zones de la couleur de ciel choisie et laisse le reste intact.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Couleur du ciel</translation>
    </message>
    <message>
        <source>tooltip Himmelfarbe</source>
        <translation>Couleur des zones à lisser, généralement le ciel.</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Décale l&apos;image horizontalement et verticalement.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Horizontal</source>
        <translation>Valeur horizontale de l&apos;effet.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>tooltip Vertikal</source>
        <translation>Valeur verticale de l&apos;effet.</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Dissolution</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Disperse les pixels au hasard dans un rayon, comme si l&apos;image se dissolvait.</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>tooltip Zufall</source>
        <translation>Part de hasard dans l&apos;effet.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Force du lissage du résultat.</translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation>Miroir gauche-droite</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Reflète une moitié de l&apos;image sur l&apos;autre selon un axe vertical.</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip Richtung</source>
        <translation>Côté reflété sur l&apos;autre.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip Position</source>
        <translation>Position de l&apos;effet dans l&apos;image ; faites glisser le repère pour la déplacer.</translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation>Miroir haut-bas</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Reflète une moitié de l&apos;image sur l&apos;autre selon un axe horizontal.</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation>Réduire le sujet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Réduit l&apos;image autour d&apos;un centre choisi en laissant une bordure autour.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation>moitié</translation>
    </message>
    <message>
        <source>tooltip Zoom</source>
        <translation>Agrandit ou réduit l&apos;image.</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>tooltip Zentrum</source>
        <translation>Centre de l&apos;effet ; faites glisser le repère pour le déplacer.</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Corriger la perspective</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Corrige la perspective verticale et horizontale et zoome autour d&apos;un centre.</translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation>×2</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Redresser l&apos;horizon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Fait pivoter l&apos;image de quelques degrés pour redresser un horizon penché.</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Minutes d&apos;arc</translation>
    </message>
    <message>
        <source>tooltip Bogenminuten</source>
        <translation>Angle de rotation en minutes d&apos;arc.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Fait pivoter librement l&apos;image, avec une torsion facultative qui augmente vers les bords.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>tooltip Winkel</source>
        <translation>Angle de rotation.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Torsion</translation>
    </message>
    <message>
        <source>tooltip Twist</source>
        <translation>Torsion supplémentaire qui augmente vers les bords.</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Aimant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Attire ou repousse l&apos;image à l&apos;intérieur d&apos;un anneau autour du centre.</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>attirer</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>repousser</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>tooltip Größe</source>
        <translation>Taille de l&apos;effet.</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Bombe l&apos;image vers l&apos;extérieur autour d&apos;une position choisie.</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>tooltip Verzerrung</source>
        <translation>Intensité de la distorsion.</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Tord l&apos;image en tourbillon à l&apos;intérieur d&apos;un disque.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction de l&apos;objectif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Corrige la distorsion en barillet ou en coussinet de l&apos;objectif.</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barillet</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>coussinet</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc manuel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Étire la plage tonale entre un point noir et un point blanc que vous fixez.</translation>
    </message>
    <message>
        <source>tooltip Schwarzpunkt</source>
        <translation>Luminosité qui devient noir pur.</translation>
    </message>
    <message>
        <source>tooltip Weißpunkt</source>
        <translation>Luminosité qui devient blanc pur.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc automatique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Étire automatiquement la plage tonale pour que l&apos;image couvre toute la gamme du noir au blanc.</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Ajuster les percentiles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Fait correspondre les percentiles de luminosité des ombres, tons moyens et hautes lumières aux valeurs choisies.</translation>
    </message>
    <message>
        <source>tooltip Schatten</source>
        <translation>Ajuste les ombres.</translation>
    </message>
    <message>
        <source>tooltip Mitteltöne</source>
        <translation>Ajuste les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip Lichter</source>
        <translation>Ajuste les hautes lumières.</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Régler l&apos;exposition</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Modifie l&apos;exposition de l&apos;image par pas d&apos;IL, comme si la photo avait été prise plus claire ou plus sombre.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 IL</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 IL</translation>
    </message>
    <message>
        <source>tooltip Belichtung</source>
        <translation>Modifie l&apos;exposition.</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Ajustement fin</translation>
    </message>
    <message>
        <source>-1 ev</source>
        <translation>-1 IL</translation>
    </message>
    <message>
        <source>1 ev</source>
        <translation>1 IL</translation>
    </message>
    <message>
        <source>tooltip Justieren</source>
        <translation>Réglage fin de l&apos;exposition dans une plage d&apos;un IL.</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normaliser</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Équilibre la luminosité des ombres et des hautes lumières.</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Courbe tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Ajuste la luminosité avec une courbe tonale librement tracée en conservant les couleurs.</translation>
    </message>
    <message>
        <source>tooltip Gradationskurve</source>
        <translation>Courbe tonale : faites glisser les points pour modifier la luminosité de chaque ton.</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Courbe tonale (logarithmique)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Ajuste la luminosité avec une courbe tonale sur une échelle logarithmique, pour mieux contrôler les ombres.</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Convertit l&apos;image en noir et blanc avec des parts réglables de six plages de couleurs.</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Part de rouge</translation>
    </message>
    <message>
        <source>tooltip Rotanteil</source>
        <translation>Part des tons rouges.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Part de jaune</translation>
    </message>
    <message>
        <source>tooltip Gelbanteil</source>
        <translation>Part des tons jaunes.</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Part de vert</translation>
    </message>
    <message>
        <source>tooltip Grünanteil</source>
        <translation>Part des tons verts.</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Part de cyan</translation>
    </message>
    <message>
        <source>tooltip Cyananteil</source>
        <translation>Part des tons cyan.</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Part de bleu</translation>
    </message>
    <message>
        <source>tooltip Blauanteil</source>
        <translation>Part des tons bleus.</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Part de violet</translation>
    </message>
    <message>
        <source>tooltip Violettanteil</source>
        <translation>Part des tons violets.</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Ajuster hautes lumières/ombres</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Écrête et ajuste séparément les hautes lumières et les ombres.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Écrêter les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Lichter abschneiden</source>
        <translation>Luminosité au-delà de laquelle les hautes lumières sont écrêtées.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Écrêter les ombres</translation>
    </message>
    <message>
        <source>tooltip Schatten abschneiden</source>
        <translation>Luminosité en deçà de laquelle les ombres sont écrêtées.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Ajuster les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Lichter anpassen</source>
        <translation>Éclaircit ou assombrit les hautes lumières.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Ajuster les ombres</translation>
    </message>
    <message>
        <source>tooltip Schatten anpassen</source>
        <translation>Éclaircit ou assombrit les ombres.</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Luminosité contraste gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Règle la luminosité, le contraste et le gamma de l&apos;image.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Helligkeit</source>
        <translation>Éclaircit ou assombrit l&apos;image.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip Kontrast</source>
        <translation>Augmente ou réduit le contraste.</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>tooltip Gamma Korrektur</source>
        <translation>Éclaircit ou assombrit les tons moyens sans modifier le noir et le blanc.</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Récupérer les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Assombrit les grandes zones claires pour récupérer les détails des hautes lumières brûlées.</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Sans blanchiment</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Imite le rendu film « sans blanchiment » avec un contraste accru et des couleurs atténuées.</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Désaturation</translation>
    </message>
    <message>
        <source>tooltip Entfärbung</source>
        <translation>Force du retrait des couleurs.</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Contour local</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Renforce les contours locaux en comparant chaque pixel à une moyenne de son voisinage qui respecte les contours.</translation>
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
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Augmente le contraste en douceur en comparant l&apos;image à une copie très floutée.</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Fait ressortir les détails en douceur par rapport à une copie floutée de l&apos;image.</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Répartition de la lumière des bords</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Éclaircit ou assombrit l&apos;image en douceur vers chacun de ses quatre bords.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>tooltip Links</source>
        <translation>Éclaircit ou assombrit l&apos;image vers le bord gauche.</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>tooltip Rechts</source>
        <translation>Éclaircit ou assombrit l&apos;image vers le bord droit.</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>tooltip Oben</source>
        <translation>Éclaircit ou assombrit l&apos;image vers le bord supérieur.</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>tooltip Unten</source>
        <translation>Éclaircit ou assombrit l&apos;image vers le bord inférieur.</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Voile lumineux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Supprime le voile de lumière parasite et la brume en augmentant le contraste local.</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Augmente ou réduit le contraste de chaque pixel par rapport à une moyenne de son voisinage qui respecte les contours.</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Contraste local (masque)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Contraste local avec un masque de détails réglable qui décide où l&apos;effet agit.</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Réglage de la lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Rééclaire l&apos;image comme un relief depuis une direction de lumière choisie.</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Netteté de la lumière</translation>
    </message>
    <message>
        <source>tooltip Lichtschärfe</source>
        <translation>Netteté avec laquelle la lumière tombe sur le relief.</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>Point RVB manuel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Règle séparément les points noir et blanc des canaux rouge, vert et bleu.</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>tooltip Dunkelrot</source>
        <translation>Point noir du canal rouge.</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Rouge clair</translation>
    </message>
    <message>
        <source>tooltip Hellrot</source>
        <translation>Point blanc du canal rouge.</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>tooltip Dunkelgrün</source>
        <translation>Point noir du canal vert.</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>tooltip Hellgrün</source>
        <translation>Point blanc du canal vert.</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>tooltip Dunkelblau</source>
        <translation>Point noir du canal bleu.</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>tooltip Hellblau</source>
        <translation>Point blanc du canal bleu.</translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation>Normaliser (RVB)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Équilibre les ombres et les hautes lumières séparément pour chaque canal de couleur.</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Ombres rouge</translation>
    </message>
    <message>
        <source>tooltip Schatten rot</source>
        <translation>Équilibre les ombres du canal rouge.</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Hautes lumières rouge</translation>
    </message>
    <message>
        <source>tooltip Lichter rot</source>
        <translation>Équilibre les hautes lumières du canal rouge.</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Ombres vert</translation>
    </message>
    <message>
        <source>tooltip Schatten grün</source>
        <translation>Équilibre les ombres du canal vert.</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Hautes lumières vert</translation>
    </message>
    <message>
        <source>tooltip Lichter grün</source>
        <translation>Équilibre les hautes lumières du canal vert.</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Ombres bleu</translation>
    </message>
    <message>
        <source>tooltip Schatten blau</source>
        <translation>Équilibre les ombres du canal bleu.</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Hautes lumières bleu</translation>
    </message>
    <message>
        <source>tooltip Lichter blau</source>
        <translation>Équilibre les hautes lumières du canal bleu.</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Courbes des canaux de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Ajuste les canaux rouge, vert et bleu chacun avec sa propre courbe tonale.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>tooltip Rot</source>
        <translation>Réglage du canal rouge ou des tons rouges.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>tooltip Grün</source>
        <translation>Réglage du canal vert ou des tons verts.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>tooltip Blau</source>
        <translation>Réglage du canal bleu ou des tons bleus.</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation>Courbes des canaux de couleur (logarithmiques)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Ajuste chaque canal de couleur avec sa propre courbe tonale sur une échelle logarithmique.</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtre coloré</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Place un filtre coloré sur l&apos;image, comme devant l&apos;objectif.</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Intensité des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Augmente ou réduit la saturation de toutes les couleurs.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Augmente davantage la saturation des couleurs faibles que celle des couleurs fortes.</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Dynamik</source>
        <translation>Augmente ou réduit la vibrance des couleurs.</translation>
    </message>
    <message>
        <source>Farbdynamik (Smart)</source>
        <translation>Vibrance (intelligente)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance</source>
        <translation>Augmente la vibrance des couleurs faibles en protégeant les tons chair et les couleurs fortes.</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Coloration hautes lumières/ombres</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Augmente ou réduit séparément la saturation des hautes lumières et des ombres.</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Teinter les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Lichter färben</source>
        <translation>Saturation des hautes lumières.</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Teinter les ombres</translation>
    </message>
    <message>
        <source>tooltip Schatten färben</source>
        <translation>Saturation des ombres.</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Fondu avec l&apos;original</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Mélange l&apos;image originale non retouchée au résultat.</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Mélanger une couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Mélange une couleur choisie à toute l&apos;image.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Rend l&apos;image plus chaude ou plus froide en réglant une température de couleur en kelvins.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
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
        <translation>Température de couleur de la lumière en kelvins, du froid au chaud.</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>Transformation RVB</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Règle le point noir, le gamma et le point blanc de chaque canal de couleur.</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>tooltip Gamma</source>
        <translation>Gamma du canal de couleur.</translation>
    </message>
    <message>
        <source>gewogene Farbkanäle</source>
        <translation>Canaux de couleur pondérés</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Étale chaque canal de couleur selon son poids dans l&apos;image.</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Étalement</translation>
    </message>
    <message>
        <source>tooltip Spreizung</source>
        <translation>Force de l&apos;étalement du canal de couleur.</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Teinte saturation exposition</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Fait tourner la teinte et modifie la saturation et l&apos;exposition de toute l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Sättigung</source>
        <translation>Augmente ou réduit la saturation.</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Corriger la teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Modifie la teinte, la saturation et l&apos;exposition des seules couleurs proches d&apos;une teinte choisie.</translation>
    </message>
    <message>
        <source>tooltip Toleranz</source>
        <translation>Écart maximal d&apos;une couleur par rapport à la teinte choisie pour être encore modifiée.</translation>
    </message>
    <message>
        <source>Farbtonauswahl</source>
        <translation>Sélection de teinte</translation>
    </message>
    <message>
        <source>tooltip Farbtonauswahl</source>
        <translation>Teinte à modifier ; prélevez-la dans l&apos;image ou choisissez-la.</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Inverse l&apos;image en son négatif.</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Virage sépia</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Vire l&apos;image en sépia ou dans une autre couleur choisie.</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Gamma des canaux de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Applique un gamma distinct à chaque canal de couleur.</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>tooltip Gamma Rotanteil</source>
        <translation>Gamma du canal rouge.</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>tooltip Gamma Grünanteil</source>
        <translation>Gamma du canal vert.</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>tooltip Gamma Blauanteil</source>
        <translation>Gamma du canal bleu.</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Augmente ou réduit séparément la saturation de huit familles de couleurs.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Orange</source>
        <translation>Saturation des tons orangés.</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>tooltip Gelb</source>
        <translation>Valeur pour les tons jaunes.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>tooltip Himmelblau</source>
        <translation>Valeur pour les tons bleu ciel.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>tooltip Königsblau</source>
        <translation>Saturation des tons bleu roi.</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <source>tooltip Lila</source>
        <translation>Saturation des tons pourpres.</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>tooltip Magenta</source>
        <translation>Saturation des tons magenta.</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Déplace les couleurs entre cyan et rouge, magenta et vert, et jaune et bleu.</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-rouge</translation>
    </message>
    <message>
        <source>tooltip Cyan-Rot</source>
        <translation>Déplace les couleurs entre cyan et rouge.</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-vert</translation>
    </message>
    <message>
        <source>tooltip Magenta-Grün</source>
        <translation>Déplace les couleurs entre magenta et vert.</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Jaune-bleu</translation>
    </message>
    <message>
        <source>tooltip Gelb-Blau</source>
        <translation>Déplace les couleurs entre jaune et bleu.</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Mélangeur de canaux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Mélange des paires de canaux de couleur entre eux.</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Rouge-vert</translation>
    </message>
    <message>
        <source>tooltip Rot-Grün</source>
        <translation>Mélange les canaux rouge et vert.</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Rouge-bleu</translation>
    </message>
    <message>
        <source>tooltip Rot-Blau</source>
        <translation>Mélange les canaux rouge et bleu.</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Vert-bleu</translation>
    </message>
    <message>
        <source>tooltip Grün-Blau</source>
        <translation>Mélange les canaux vert et bleu.</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Balance des blancs manuelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Supprime une dominante de couleur en rendant neutre une couleur prélevée.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>tooltip Farbe</source>
        <translation>Couleur utilisée par l&apos;effet, ou part de couleur conservée.</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>Encre grise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Blanchit l&apos;image vers le blanc, pondéré par sa luminosité.</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Blanchiment</translation>
    </message>
    <message>
        <source>tooltip Bleichung</source>
        <translation>Force du blanchiment de l&apos;image vers le blanc.</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Supprime les yeux rouges dus au flash.</translation>
    </message>
    <message>
        <source>tooltip Korrektur</source>
        <translation>Intensité de la correction.</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Contraste des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Augmente le contraste local des couleurs par rapport à leur voisinage.</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>Balance des blancs locale automatique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Supprime automatiquement les dominantes de couleur locales de chaque zone de l&apos;image.</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Ajuster les teintes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Fait tourner séparément la teinte de six familles de couleurs.</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>tourner à gauche</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>tourner à droite</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip Cyan</source>
        <translation>Valeur pour les tons cyan.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Violett</source>
        <translation>Valeur pour les tons violets.</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Exposer les teintes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Éclaircit ou assombrit séparément six familles de couleurs.</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Réflecteur photo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Ajoute une lumière de couleur choisie depuis une direction choisie, comme un réflecteur.</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>Couleurs C64</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Réduit l&apos;image à une palette fixe de 16 couleurs en cellules grossières, comme un ancien ordinateur familial.</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grossier</translation>
    </message>
    <message>
        <source>tooltip CO C64 Raster</source>
        <translation>Taille des cellules de pixels.</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Moment de la journée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Rééclaire l&apos;image pour une heure choisie de la journée.</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>0 Uhr</source>
        <translation>0 h</translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Uhrzeit</source>
        <translation>Heure de la journée dont l&apos;image prend la lumière.</translation>
    </message>
    <message>
        <source>tooltip CO Tageszeit Maskierung</source>
        <translation>Courbe qui fixe la force de la nouvelle lumière pour chaque luminosité.</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Adapte les couleurs de l&apos;image à un jour choisi de l&apos;année.</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>tooltip CO Jahreszeit Tag</source>
        <translation>Jour de l&apos;année dont l&apos;image prend les couleurs.</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Corriger l&apos;aberration chromatique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Supprime les franges colorées le long des contours en conservant la structure de luminosité.</translation>
    </message>
    <message>
        <source>tooltip CO CA Radius</source>
        <translation>Taille du voisinage dans lequel les franges colorées sont recherchées.</translation>
    </message>
    <message>
        <source>tooltip CO CA Schärfe</source>
        <translation>Force de la suppression des franges colorées.</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Flou par teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Lisse uniquement les zones d&apos;une teinte choisie en conservant les contours.</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Halo lumineux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Fait rayonner les zones claires de l&apos;image dans une lumière de la température de couleur choisie.</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation>Lueur néon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Fait briller les zones d&apos;une couleur choisie comme des tubes néon.</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>tooltip Weichheit</source>
        <translation>Douceur de la lueur.</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>tooltip Abdunkeln</source>
        <translation>Force de l&apos;assombrissement de l&apos;image sous la lueur.</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Lueur intense</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Fait briller intensément les zones de couleurs claires.</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>tooltip Leuchten</source>
        <translation>Intensité de la lueur.</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Floute uniformément toute l&apos;image.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Superpose une lueur douce à une copie assombrie de l&apos;image.</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Flou des canaux de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Floute les canaux rouge, vert et bleu de façon séparée.</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Flou préservant les contours</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Lisse l&apos;image en gardant ses contours nets.</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Lueur Kirlian</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Ajoute des traînées lumineuses le long des contours, comme la photographie Kirlian.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glättung</source>
        <translation>Force du lissage de l&apos;image avant le tracé de la lueur.</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>court</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Länge</source>
        <translation>Longueur des traînées lumineuses.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glow</source>
        <translation>Luminosité de la lueur.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Bild</source>
        <translation>Part de l&apos;image d&apos;origine qui reste visible.</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Basis</source>
        <translation>Luminosité de la base sous la lueur.</translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation>Cohésion</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Kohäsion</source>
        <translation>Fidélité avec laquelle les traînées suivent les contours.</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Agitation</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Unruhe</source>
        <translation>Agitation des traînées.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Farbton</source>
        <translation>Couleur vers laquelle la lueur évolue.</translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation>Flou Kirlian</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Étale doucement l&apos;image le long de ses propres contours.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Glättung</source>
        <translation>Force du lissage de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Länge</source>
        <translation>Longueur de l&apos;étalement le long des contours.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Kohäsion</source>
        <translation>Fidélité avec laquelle l&apos;étalement suit les contours.</translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation>Liquéfier</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Étale l&apos;image le long de ses contours et vers le haut, comme si elle fondait.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Glättung</source>
        <translation>Force du lissage de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Länge</source>
        <translation>Distance sur laquelle l&apos;image fond.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Kohäsion</source>
        <translation>Fidélité avec laquelle la fonte suit les contours.</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Distorsion radiale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Étire l&apos;image en traînées vers un centre choisi, comme un effet de zoom.</translation>
    </message>
    <message>
        <source>tooltip Länge</source>
        <translation>Longueur des rayons.</translation>
    </message>
    <message>
        <source>matt</source>
        <translation>mat</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation>lumineux</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Transforme la partie de l&apos;image sous un horizon en reflet dans l&apos;eau de la partie supérieure.</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Intensität</source>
        <translation>Intensité du reflet.</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>plat</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Winkel</source>
        <translation>Angle de vue de la surface de l&apos;eau, de 1:1 à rasant.</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Réfraction</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Brechung</source>
        <translation>Intensité des vagues sur l&apos;eau.</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>tooltip AR Reflection Horizont</source>
        <translation>Horizon auquel l&apos;image est reflétée ; faites glisser le repère pour le fixer.</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Dessin au pinceau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Peint l&apos;image avec des touches de couleur uniformes.</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>tooltip AR Painting Pinsel</source>
        <translation>Taille des touches de pinceau.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Schärfe</source>
        <translation>Finesse de la distinction des couleurs, de fine à grossière.</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Réduire le flou de bougé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Réduit le flou de bougé le long d&apos;une direction tracée en accentuant par rapport à la moyenne directionnelle.</translation>
    </message>
    <message>
        <source>tooltip LE Bewegung Richtung</source>
        <translation>Direction et longueur du mouvement ; faites glisser les extrémités de la ligne.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Assombrit, éclaircit ou teinte l&apos;image vers ses bords autour d&apos;un centre choisi.</translation>
    </message>
    <message>
        <source>tooltip LE Vignette Intensität</source>
        <translation>Assombrit (à gauche) ou éclaircit (à droite) l&apos;image vers ses bords.</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>tooltip LE Vignette Schärfe</source>
        <translation>Rapidité avec laquelle le vignettage décroît du centre vers les bords.</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>cercle</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>image</translation>
    </message>
    <message>
        <source>tooltip LE Seitenverhältnis</source>
        <translation>Forme de l&apos;effet : un cercle, ou une ellipse qui suit les côtés de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LE Vignette Farbton</source>
        <translation>Couleur qui teinte la zone des bords ; le blanc ou un gris laisse les couleurs inchangées.</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Dégradé de luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Éclaircit ou assombrit l&apos;image de plus en plus loin d&apos;une ligne, comme un filtre dégradé.</translation>
    </message>
    <message>
        <source>tooltip LE Verlauf Helligkeit</source>
        <translation>Luminosité appliquée loin de la ligne : plus sombre à gauche, plus claire à droite.</translation>
    </message>
    <message>
        <source>tooltip LE Verlauf Weichheit</source>
        <translation>Douceur avec laquelle l&apos;effet augmente avec la distance à la ligne.</translation>
    </message>
    <message>
        <source>tooltip LE Verlauf Position</source>
        <translation>La ligne où l&apos;image reste inchangée ; faites glisser ses extrémités pour la déplacer.</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Dégradé de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Teinte l&apos;image d&apos;une couleur qui augmente avec la distance à une ligne.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip LE Verlauf Breite</source>
        <translation>Rapidité avec laquelle la teinte augmente avec la distance à la ligne.</translation>
    </message>
    <message>
        <source>tooltip LE Verlauf Intensität</source>
        <translation>Part de la luminosité d&apos;origine conservée sous la teinte.</translation>
    </message>
    <message>
        <source>tooltip LE Verlauf Farbton</source>
        <translation>Couleur du dégradé loin de la ligne.</translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation>Flou directionnel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Floute l&apos;image le long d&apos;une direction tracée, comme si l&apos;appareil avait bougé, avec une lueur facultative.</translation>
    </message>
    <message>
        <source>tooltip LE Bewegung Leuchten</source>
        <translation>Ajoute une lueur à l&apos;image floutée : mate à gauche, lumineuse à droite.</translation>
    </message>
    <message>
        <source>horizontale Weichzeichnung</source>
        <translation>Flou horizontal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Floute l&apos;image le long de ses lignes, avec une lueur facultative.</translation>
    </message>
    <message>
        <source>tooltip LE Bewegung Länge</source>
        <translation>Longueur du flou ; faites glisser les extrémités de la ligne.</translation>
    </message>
    <message>
        <source>vertikale Weichzeichnung</source>
        <translation>Flou vertical</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Floute l&apos;image le long de ses colonnes, avec une lueur facultative.</translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation>Flou radial</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Floute l&apos;image en rotation autour de son centre.</translation>
    </message>
    <message>
        <source>tooltip LE Kreis Länge</source>
        <translation>Longueur du flou autour du centre de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LE Kreis Winkel</source>
        <translation>Angle et sens de la rotation autour du centre.</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Conserve une zone nette autour d&apos;un centre choisi et floute l&apos;image autour, en préservant les contours.</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>tooltip LE Fokus Weichzeichnung</source>
        <translation>Intensité du flou en dehors de la zone nette.</translation>
    </message>
    <message>
        <source>tooltip LE Fokus Radius</source>
        <translation>Taille de la zone nette autour du centre.</translation>
    </message>
    <message>
        <source>tooltip LE Fokus Zentrum</source>
        <translation>Centre de la zone nette.</translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation>Bokeh lumineux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Flou d&apos;arrière-plan façonné posé sur l&apos;image comme de la lumière : les hautes lumières deviennent des taches lumineuses de la forme choisie.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>tooltip LE Bokeh Typ</source>
        <translation>Forme du diaphragme qui dessine les taches floues.</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Intensité du flou</translation>
    </message>
    <message>
        <source>tooltip LE Bokeh Unschärfe</source>
        <translation>Taille du flou et des taches lumineuses.</translation>
    </message>
    <message>
        <source>tooltip LE Bokeh Winkel</source>
        <translation>Rotation de la forme du diaphragme.</translation>
    </message>
    <message>
        <source>tooltip LE Bokeh Leuchten</source>
        <translation>Dans quelle mesure les zones claires dominent le flou et rayonnent.</translation>
    </message>
    <message>
        <source>tooltip LE Bokeh Sättigung</source>
        <translation>Saturation des couleurs de l&apos;image floutée.</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>tooltip LE Bokeh Präzision</source>
        <translation>Résolution à laquelle le flou est calculé : plus fin est plus exact mais plus lent.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Ajouter du grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Ajoute un grain argentique monochrome fin, pondéré par la luminosité ; identique à chaque rendu d&apos;une image fixe.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip GR Körnung</source>
        <translation>Intensité du grain ajouté.</translation>
    </message>
    <message>
        <source>tooltip GR Glättung</source>
        <translation>Adoucit le grain : des valeurs plus élevées donnent des amas de grain plus grands et plus doux.</translation>
    </message>
    <message>
        <source>tooltip GR Maskierung</source>
        <translation>Intensité du grain selon la luminosité de l&apos;image : des ombres à gauche aux hautes lumières à droite.</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Grain fractal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Grain fractal construit sur plusieurs échelles, du plus fin au plus grossier, pondéré par la luminosité.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip GR ISO</source>
        <translation>Sensibilité du film : des valeurs ISO plus élevées donnent un grain plus marqué.</translation>
    </message>
    <message>
        <source>tooltip GR Zufall</source>
        <translation>Choisit un autre motif de grain reproductible, de même caractère.</translation>
    </message>
    <message>
        <source>tooltip GR Iterationen</source>
        <translation>Nombre de niveaux de résolution qui composent le grain : plus de niveaux donnent une structure plus fine et plus naturelle.</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Grain argentique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Grain analogique appliqué en plusieurs couches à partir de formes de grain, avec une teinte par canal.</translation>
    </message>
    <message>
        <source>tooltip GR Typ</source>
        <translation>Forme du grain, des cristaux d&apos;halogénure d&apos;argent fins aux plus grossiers.</translation>
    </message>
    <message>
        <source>tooltip GR Größe</source>
        <translation>Taille des particules de grain.</translation>
    </message>
    <message>
        <source>tooltip GR Farbton</source>
        <translation>Couleur du grain : chaque canal reçoit du grain en proportion de sa part dans la couleur.</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correction des blancs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Corrige séparément la luminosité et la dominante de couleur des hautes lumières et des ombres, autour de la luminosité médiane de l&apos;image.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>tooltip Weiß</source>
        <translation>Assombrit (à gauche) ou éclaircit (à droite) les hautes lumières.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>tooltip Schwarz</source>
        <translation>Assombrit (à gauche) ou éclaircit (à droite) les ombres.</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc pondéré</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Étire la plage tonale de façon symétrique : les points noir et blanc se rapprochent ensemble.</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Réduire la brume</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Supprime la brume : étire la plage tonale, apaise les hautes lumières et ajoute du contraste local.</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Égalisation d&apos;histogramme</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Rapproche la courbe tonale de l&apos;histogramme cumulé de l&apos;image pour mieux répartir les tons.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Assombrit (à gauche) ou éclaircit (à droite) l&apos;image avec une courbe qui ménage les ombres les plus profondes et les lumières les plus vives.</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>tooltip Kompression</source>
        <translation>Resserre les tons vers le milieu à mesure que l&apos;intensité s&apos;écarte de son centre.</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Filtre polarisant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Comme un filtre polarisant : couleurs plus profondes, contraste local plus riche et hautes lumières apaisées.</translation>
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
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Chargement des images</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alignement des images</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Chargement de l&apos;image</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Création de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exportation de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Préparation de l&apos;impression</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrement du projet</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Chargement du projet</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analyse de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Contrôle de pertinence</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Suppression des images non pertinentes...</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Nettoyage des données d&apos;annulation</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animation web</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrement de l&apos;image</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrement de la carte de profondeur</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Chargement des textures système...</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Recalcul</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Empilement de la séquence d&apos;images</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Enregistrement de l&apos;image empilée...</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrement du masque</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Création de la texture</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrement de la base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Chargement de la base de textures</translation>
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
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>mégapixels/seconde</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Démarrages du programme</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Ouverture &amp; enregistrement</translation>
    </message>
    <message>
        <source>Videos eingeladen</source>
        <translation>Vidéos ouvertes</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Images résultats enregistrées</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Projets existants ouverts</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Nouveaux projets créés</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Plus grande image ouverte (mégapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Images transmises à des programmes externes</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Points de restauration enregistrés</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Points de restauration chargés</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Images isolées ouvertes par glisser-déposer</translation>
    </message>
    <message>
        <source>Videos per Drag &amp; Drop geladen</source>
        <translation>Vidéos ouvertes par glisser-déposer</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projets ouverts par glisser-déposer</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Dossiers ouverts par glisser-déposer</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Modules complémentaires importés</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Modules complémentaires supprimés</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-traitement &amp; préréglages</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Calcul le plus long (secondes)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Préréglages créés</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Préréglages supprimés</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Préréglages renommés</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Utilisation des modules</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Informations EXIF ouvertes</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogramme ouvert</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Fenêtre de comparaison ouverte</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Affichage des pixels écrêtés consulté</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Options ouvertes</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Banc d’essai ouvert</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Aide ouverte</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Page d’accueil consultée</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Fenêtre « À propos » affichée</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Disposition des fenêtres réinitialisée</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Série d’expositions retournée horizontalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Série d’expositions retournée verticalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Série d’expositions pivotée vers la gauche</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Série d’expositions pivotée vers la droite</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Tavrel Kestrova Projektdatei</source>
        <translation>Fichier de projet Tavrel Kestrova</translation>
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
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Création de la galerie</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Création des images d&apos;aperçu</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>Échap pour annuler</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Veuillez patienter un instant</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>temps de calcul restant</translation>
    </message>
</context>
</TS>
