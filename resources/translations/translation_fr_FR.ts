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
        <translation>Qualité d'encodage de la vidéo enregistrée</translation>
    </message>
    <message>
        <source>tooltip Video Window Artefact</source>
        <translation>Réduction des artefacts de compression dans chaque image</translation>
    </message>
    <message>
        <source>tooltip Expand Timeline</source>
        <translation>Affiche plus d'images dans la ligne de temps</translation>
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
        <translation>Affiche la répartition de la luminosité de l'image.</translation>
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
    <name>HDRInfoDockWidget</name>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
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
        <translation>Pondération par contenu d'information</translation>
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
        <translation>réinitialiser</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDRExposureDockWidget tavrel</source>
        <translation>&lt;h3&gt;Série d'expositions&lt;/h3&gt;&lt;p&gt;Affiche la première image de la série ouverte avec son image couleur et sa carte de pondération. Activez ou désactivez l'image pour la fusion HDR, réglez son poids global et sa valeur d'exposition, ou retirez-la de la série.&lt;/p&gt;</translation>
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
        <translation>Active ou désactive l'image pour la fusion HDR.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d'expositions</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Série d'expositions avec %n image</numerusform>
            <numerusform>Série d'expositions avec %n images</numerusform>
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
        <translation>Cliquez pour afficher l'image dans l'aperçu ; un second clic réaffiche le résultat HDR.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Cliquez pour afficher la carte de pondération dans l'aperçu ; un second clic réaffiche le résultat HDR.</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Crée une image synthétique à partir de cette image.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l'image</translation>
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
        <translation>Importance de l'image dans la fusion HDR.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Valeur d'exposition</translation>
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
        <translation>Valeur d'exposition de l'image synthétique.</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>Cette image ne peut pas être supprimée, car c'est actuellement la seule image active.</translation>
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
        <translation>Titre au-dessus de l'animation</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Auteur au-dessus de l'animation</translation>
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
        <translation>Enregistrer l'animation web</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Choisir un dossier et écrire l'animation</translation>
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
        <translation>Finaliser le résultat : l'étalonner avec une LUT et comparer avant/après.</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Effet de lumière</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Fréquence d'application du tone mapping : plus de passes donnent une ambiance plus sombre et plus dramatique.</translation>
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
        <translation>Affiche l'image avec chaque type de film côte à côte</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Retour à aucun type de film</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>L'aspect film appliqué au résultat</translation>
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
        <translation>Force de l'aspect film</translation>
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
        <translation>Teinte l'image d'une couleur</translation>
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
        <translation>Détecte les régions de l'image et renforce leur structure séparément</translation>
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
        <translation>feuillage d'automne</translation>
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
        <translation>Assistant d'optimisation</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimise bruit, tonalité, clarté, dynamique et netteté</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Comparer tous les types d'optimisation</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Type d'optimisation</translation>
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
        <translation>Opacité de l'optimisation</translation>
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
        <translation>Débruitage par rapport à l'optimum</translation>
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
        <translation>Tonalité par rapport à l'optimum</translation>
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
        <translation>Clarté par rapport à l'optimum</translation>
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
        <translation>Dynamique des couleurs par rapport à l'optimum</translation>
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
        <translation>Netteté par rapport à l'optimum</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Type d'optimisation : naturel</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Type d'optimisation : brillant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Type d'optimisation : fin</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Type d'optimisation : doux</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Type d'optimisation : intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Type d'optimisation : couleurs sourdes</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Type d'optimisation : high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Type d'optimisation : low key</translation>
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
        <translation>Pour bien comparer les types de l'assistant d'optimisation, les optimisations de tonalité et de clarté doivent être actives. Voulez-vous les activer ?</translation>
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
        <translation>Langue d'affichage</translation>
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
        <translation>Enregistrer les niveaux d'annulation dans les projets</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>niveaux d'annulation max.</translation>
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
        <translation>Toujours afficher les dialogues d'information</translation>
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
        <translation>Taille de l'aperçu</translation>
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
        <translation>La nouvelle langue s'applique après un redémarrage du programme.</translation>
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
        <translation>Dossier de départ des séries d'exposition.</translation>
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
        <translation>Enregistre les niveaux d'annulation avec le projet.</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Nombre maximal de niveaux d'annulation.</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>En dessous de cet espace libre, aucun niveau d'annulation n'est créé.</translation>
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
        <translation>Taille de l'aperçu en mégapixels.</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Format des fichiers exportés.</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Enregistre les exports dans le dossier de l'image source.</translation>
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
        <translation>Chemin de l'éditeur d'images externe.</translation>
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
        <translation>Fréquence d'échantillonnage du calcul.</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Mode de lissage.</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Courbe d'exposition.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Allure de la courbe d'exposition.</translation>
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
        <translation>Affiche les dialogues d'information.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Point d'annulation avant le développement RAW.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Point d'annulation avant le peintre HDR.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Point d'annulation avant la correction des défauts du capteur.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Point d'annulation avant la peinture sélective.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Point d'annulation avant le module couleur.</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Affiche la préparation de l'image à l'import.</translation>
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
        <translation>&lt;p&gt;Niveaux d'annulation et espace disque à garder libre.&lt;/p&gt;</translation>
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
        <translation>Attention : densité d'échantillonnage niveau 5</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Attention : densité d'échantillonnage niveau 6</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Chemin de programme non valide : ce programme ne peut pas être son propre programme externe.</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Renommer l'entrée d'export</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>nom de fichier</translation>
    </message>
</context>
</TS>
