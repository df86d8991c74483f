<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AVCompressorItemSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Compression Setting</source>
        <translation>Paramètres de compression</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Taille du fichier&#xa0;: </translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Apply all to list</source>
        <translation>Appliquer à toute la liste</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>All files in the list will apply the same as the settings you set just now.</source>
        <translation>Les paramètres que vous venez de choisir seront appliqués à tous les fichiers de la liste.</translation>
    </message>
</context>
<context>
    <name>AVCompressorListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us &gt;</source>
        <translation>Échec de la compression. Contactez-nous &gt;</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>Failed to compress. Please contact us via email</source>
        <translation>Échec de la compression. Veuillez nous contacter par e-mail</translation>
    </message>
</context>
<context>
    <name>AVCompressorPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Taille du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Compress All</source>
        <translation>Tout compresser</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compresseur</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Compression</translation>
    </message>
</context>
<context>
    <name>AVConverterListItemWidget</name>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Échec de la conversion. Veuillez nous contacter par e-mail</translation>
    </message>
</context>
<context>
    <name>AVConverterPage</name>
    <message>
        <source>Select file</source>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>High-Speed Conversion</source>
        <translation>Conversion rapide</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Tout convertir</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Convertisseur</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversion</translation>
    </message>
</context>
<context>
    <name>AVDownloaderPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>AVEnhancerListItemWidget</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Échec de la conversion. Contactez-nous &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Enhance Settings</source>
        <translation>Paramètres d&apos;amélioration</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>Améliorer</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Échec de la conversion. Veuillez nous contacter par e-mail</translation>
    </message>
</context>
<context>
    <name>AVEnhancerPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Tout convertir</translation>
    </message>
    <message>
        <source>Processsing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Amélioration audio</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Tout exporter</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Tout annuler</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Identique à la source</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Voulez-vous vraiment annuler la conversion&#xa0;?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Voulez-vous vraiment supprimer la liste&#xa0;?</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Sélectionner des fichiers</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Ce dossier ne contient aucun fichier audio ou vidéo pris en charge.</translation>
    </message>
</context>
<context>
    <name>AVFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Impossible d&apos;ouvrir le fichier.</translation>
    </message>
    <message>
        <source>No audio or video could be read from the file.</source>
        <translation>Aucun son ni aucune vidéo n&apos;a pu être lu dans le fichier.</translation>
    </message>
    <message>
        <source>The file has no video.</source>
        <translation>Le fichier ne contient pas de vidéo.</translation>
    </message>
    <message>
        <source>The file has no duration.</source>
        <translation>Le fichier n&apos;a pas de durée.</translation>
    </message>
</context>
<context>
    <name>AVMergerListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Découper la vidéo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
</context>
<context>
    <name>AVMergerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Tout démarrer</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Tout fusionner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Are you sure to cancel merging?</source>
        <translation>Voulez-vous vraiment annuler la fusion&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to merge. Please contact us via email </source>
        <translation>Échec de la fusion. Veuillez nous contacter par e-mail </translation>
    </message>
    <message>
        <source>merged</source>
        <translation>fusionné</translation>
    </message>
</context>
<context>
    <name>AVTrimmerPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Tout convertir</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Découpage</translation>
    </message>
    <message>
        <source>Trimming</source>
        <translation>Découpage</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Découper la vidéo</translation>
    </message>
    <message>
        <source>Trim Audio</source>
        <translation>Découper l&apos;audio</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Mise à jour&#xa0;: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Rechercher des mises à jour &gt;</translation>
    </message>
</context>
<context>
    <name>AddFileDialog</name>
    <message>
        <source>Loading file...</source>
        <translation>Chargement du fichier...</translation>
    </message>
    <message>
        <source>Adding File:</source>
        <translation>Ajout du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AddFileFailedDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Add File failed</source>
        <translation>Échec de l&apos;ajout du fichier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The file is corrupt, or the format is not supported. Please add another file.</source>
        <translation>Le fichier est endommagé ou son format n&apos;est pas pris en charge. Veuillez ajouter un autre fichier.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The format is not supported or the file is invalid.</source>
        <translation>Le format n&apos;est pas pris en charge ou le fichier n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The format is not supported.</source>
        <translation>Le format n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Invalid file.</source>
        <translation>Fichier non valide.</translation>
    </message>
</context>
<context>
    <name>AddFileMenu</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Ajouter des fichiers</translation>
    </message>
    <message>
        <source>+ Add Folder</source>
        <translation>+ Ajouter un dossier</translation>
    </message>
</context>
<context>
    <name>AddFileParseWorker</name>
    <message>
        <source>Count the number of files for %1</source>
        <translation>Comptage des fichiers de %1</translation>
    </message>
    <message>
        <source>The file took too long to read</source>
        <translation>La lecture du fichier a pris trop de temps</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>AddFileRunner</name>
    <message>
        <source>Add file</source>
        <translation>Ajouter un fichier</translation>
    </message>
</context>
<context>
    <name>AddFileWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Drag and drop file here</source>
        <translation>Glissez-déposez le fichier ici</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Ajouter des fichiers</translation>
    </message>
</context>
<context>
    <name>AddToOtherMenu</name>
    <message>
        <source>Add to Converter</source>
        <translation>Ajouter au convertisseur</translation>
    </message>
    <message>
        <source>Add to Compressor</source>
        <translation>Ajouter au compresseur</translation>
    </message>
    <message>
        <source>Add to Trimmer</source>
        <translation>Ajouter au découpage</translation>
    </message>
    <message>
        <source>Add to Joiner</source>
        <translation>Ajouter à la fusion</translation>
    </message>
</context>
<context>
    <name>AudioEnhancerSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analyse le volume sonore et équilibre automatiquement le niveau.</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> Ces paramètres seront appliqués à tous les fichiers de la liste.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>The noise could not be removed from this file.</source>
        <translation>Le bruit n&apos;a pas pu être supprimé de ce fichier.</translation>
    </message>
    <message>
        <source>The volume of this file could not be balanced.</source>
        <translation>Le volume de ce fichier n&apos;a pas pu être équilibré.</translation>
    </message>
    <message>
        <source>This file could not be prepared for playback.</source>
        <translation>Ce fichier n&apos;a pas pu être préparé pour la lecture.</translation>
    </message>
</context>
<context>
    <name>AudioExportAllSetting</name>
    <message>
        <source> Analyze audio loudness and balance the volume automatically.</source>
        <translation> Analyse le volume sonore et équilibre automatiquement le niveau.</translation>
    </message>
</context>
<context>
    <name>AudioSettingDlg</name>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source> These settings will be applied to all files in the list.</source>
        <translation> Ces paramètres seront appliqués à tous les fichiers de la liste.</translation>
    </message>
</context>
<context>
    <name>AudioTrimmerPage</name>
    <message>
        <source>This file cannot be loaded.</source>
        <translation>Ce fichier ne peut pas être chargé.</translation>
    </message>
</context>
<context>
    <name>BubbleWidget</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>CustomOutputSettingsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>width</source>
        <translation>largeur</translation>
    </message>
    <message>
        <source>height</source>
        <translation>hauteur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>The folder could not be opened, because no program to open it was found:
%1</source>
        <translation>Le dossier n&apos;a pas pu être ouvert, car aucun programme permettant de l&apos;ouvrir n&apos;a été trouvé :
%1</translation>
    </message>
    <message>
        <source>The file could not be opened, because no program to open it was found:
%1</source>
        <translation>Le fichier n&apos;a pas pu être ouvert, car aucun programme permettant de l&apos;ouvrir n&apos;a été trouvé :
%1</translation>
    </message>
    <message>
        <source>No e-mail program was found. Please write to %1.</source>
        <translation>Aucun programme de messagerie n&apos;a été trouvé. Veuillez écrire à %1.</translation>
    </message>
    <message>
        <source>The web page could not be opened, because no web browser was found:
%1</source>
        <translation>La page web n&apos;a pas pu être ouverte, car aucun navigateur web n&apos;a été trouvé :
%1</translation>
    </message>
</context>
<context>
    <name>DockReopenListener</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>DownloadGuideWd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Download MP4/MP3</source>
        <translation>Télécharger MP4/MP3</translation>
    </message>
    <message>
        <source>Step 1: Copy the link of audio or video.</source>
        <translation>Étape 1&#xa0;: copiez le lien de l&apos;audio ou de la vidéo.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Step 2: Click &lt;span style=&quot; font-weight:bold;&quot;&gt;+ Paste Link &lt;/span&gt; to download from website.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Étape 2&#xa0;: cliquez sur &lt;span style=&quot; font-weight:bold;&quot;&gt;+ Coller le lien &lt;/span&gt;pour télécharger depuis le site web.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DownloadTipWithCheck</name>
    <message>
        <source>File download completed.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Cliquez pour voir &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadedListItemWidget</name>
    <message>
        <source>DownloadedListItemWidget</source>
        <translation>DownloadedListItemWidget</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Ajouter à une autre liste</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Downloaded Menu</source>
        <translation>Downloaded Menu</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
</context>
<context>
    <name>DownloadedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>Aucun résultat pour &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Éléments&#xa0;:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Rechercher des fichiers</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>Aucun résultat pour &quot;</translation>
    </message>
    <message>
        <source>The file has been deleted!</source>
        <translation>Le fichier a été supprimé&#xa0;!</translation>
    </message>
    <message>
        <source>Also delete the downloaded file</source>
        <translation>Supprimer aussi le fichier téléchargé</translation>
    </message>
</context>
<context>
    <name>DownloaderWd</name>
    <message>
        <source>+ Paste Link</source>
        <translation>+ Coller le lien</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>One-Click Download</source>
        <translation>Téléchargement en un clic</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Task added to download queue.</source>
        <translation>Tâche ajoutée à la file d&apos;attente.</translation>
    </message>
</context>
<context>
    <name>DownloadingListItemWidget</name>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
    <message>
        <source>&lt;u&gt;Report&lt;/u&gt; &gt;</source>
        <translation>&lt;u&gt;Signaler&lt;/u&gt; &gt;</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En file d&apos;attente</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Conversion de la musique</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Fusion de la vidéo</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>Enregistrement ...</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>Downloading Menu</source>
        <translation>Downloading Menu</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
    <message>
        <source>Open Link in Browser</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Clear All Tasks</source>
        <translation>Effacer toutes les tâches</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>File Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Tout démarrer</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Tout suspendre</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En file d&apos;attente</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Conversion de la musique ...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Fusion de la vidéo ...</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Voulez-vous vraiment supprimer la liste&#xa0;?</translation>
    </message>
    <message>
        <source>Filing ...</source>
        <translation>Enregistrement ...</translation>
    </message>
</context>
<context>
    <name>ExportResultCheck</name>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>Le résultat ne contient aucun son ; le fichier est peut-être trop court.</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>Le résultat est plus court que le fichier (%1 s sur %2 s).</translation>
    </message>
</context>
<context>
    <name>FilingOutcome</name>
    <message>
        <source>Saved as %1, but not recorded in the Finished list.</source>
        <translation>Enregistré sous %1, mais pas inscrit dans la liste Terminé.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is kept as %1.</source>
        <translation>Impossible d&apos;enregistrer dans le dossier de sortie. Le résultat est conservé sous %1.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder. The result is left as %1.</source>
        <translation>Impossible d&apos;enregistrer dans le dossier de sortie. Le résultat est resté sous %1.</translation>
    </message>
    <message>
        <source>Could not be saved in the output folder.</source>
        <translation>Impossible d&apos;enregistrer dans le dossier de sortie.</translation>
    </message>
</context>
<context>
    <name>EnhancerFailure</name>
    <message>
        <source>No space left &gt;</source>
        <translation>Plus d&apos;espace libre &gt;</translation>
    </message>
    <message>
        <source>There is no space left in %1.</source>
        <translation>Il n&apos;y a plus d&apos;espace libre dans %1.</translation>
    </message>
    <message>
        <source>No sound &gt;</source>
        <translation>Aucun son &gt;</translation>
    </message>
    <message>
        <source>The result holds no sound; the file may be too short.</source>
        <translation>Le résultat ne contient aucun son ; le fichier est peut-être trop court.</translation>
    </message>
    <message>
        <source>File not found &gt;</source>
        <translation>Fichier introuvable &gt;</translation>
    </message>
    <message>
        <source>The file is no longer there: %1</source>
        <translation>Le fichier n&apos;est plus là : %1</translation>
    </message>
    <message>
        <source>File cannot be read &gt;</source>
        <translation>Fichier illisible &gt;</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Le fichier ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>No sound track &gt;</source>
        <translation>Aucune piste audio &gt;</translation>
    </message>
    <message>
        <source>The file has no sound track.</source>
        <translation>Le fichier n&apos;a pas de piste audio.</translation>
    </message>
    <message>
        <source>Tool did not start &gt;</source>
        <translation>L&apos;outil n&apos;a pas démarré &gt;</translation>
    </message>
    <message>
        <source>ffmpeg, which the enhancer needs, could not be started.</source>
        <translation>ffmpeg, dont l&apos;optimiseur a besoin, n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>Stopped from outside &gt;</source>
        <translation>Arrêté de l&apos;extérieur &gt;</translation>
    </message>
    <message>
        <source>The work was stopped by another program.</source>
        <translation>Le travail a été arrêté par un autre programme.</translation>
    </message>
    <message>
        <source>File changed &gt;</source>
        <translation>Fichier modifié &gt;</translation>
    </message>
    <message>
        <source>The file changed while it was being read.</source>
        <translation>Le fichier a changé pendant sa lecture.</translation>
    </message>
    <message>
        <source>Result too short &gt;</source>
        <translation>Résultat trop court &gt;</translation>
    </message>
    <message>
        <source>The result is shorter than the file (%1 s of %2 s).</source>
        <translation>Le résultat est plus court que le fichier (%1 s sur %2 s).</translation>
    </message>
</context>
<context>
    <name>FinishedListItemWidget</name>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Add to Another List</source>
        <translation>Ajouter à une autre liste</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>FinishedMenu</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Ouvrir l&apos;emplacement du fichier</translation>
    </message>
</context>
<context>
    <name>FinishedWd</name>
    <message>
        <source>We couldn&apos;t find a match for &quot;&quot;</source>
        <translation>Aucun résultat pour &quot;&quot;</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Éléments&#xa0;:</translation>
    </message>
    <message>
        <source>Find local files</source>
        <translation>Rechercher des fichiers</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for &quot;</source>
        <translation>Aucun résultat pour &quot;</translation>
    </message>
</context>
<context>
    <name>HardwareAccelerationDialog</name>
    <message>
        <source>Enable Hardware Acceleration</source>
        <translation>Activer l&apos;accélération matérielle</translation>
    </message>
    <message>
        <source>Enable Ultra-Fast Conversion</source>
        <translation>Activer la conversion ultra-rapide</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Plus d&apos;outils</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Convertisseur</translation>
    </message>
    <message>
        <source>Convert video/audio between 300+ formats easily and fast.</source>
        <translation>Convertissez vidéo et audio entre plus de 300 formats, simplement et rapidement.</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compresseur</translation>
    </message>
    <message>
        <source>Compress video/audio file size while keeping the original quality.</source>
        <translation>Réduisez la taille des fichiers vidéo et audio en conservant la qualité d&apos;origine.</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Téléchargeur</translation>
    </message>
    <message>
        <source>Download high-quality video/audio from YouTube and 1000+ sites fast.</source>
        <translation>Téléchargez rapidement vidéos et audio en haute qualité depuis YouTube et plus de 1000 sites.</translation>
    </message>
    <message>
        <source>Video Tools</source>
        <translation>Outils vidéo</translation>
    </message>
    <message>
        <source>Image Tools</source>
        <translation>Outils image</translation>
    </message>
</context>
<context>
    <name>HomePageBtn</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>HomePageBtn_2</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>HomePageBtn_3</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ImageConverterListItemWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Échec de la conversion. Contactez-nous &gt;</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Le fichier n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>ImageConverterPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>+ Add Files</source>
        <translation>+ Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Tout convertir</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Conversion image</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Sélectionner des fichiers</translation>
    </message>
    <message>
        <source>This folder has no supported image.</source>
        <translation>Ce dossier ne contient aucune image prise en charge.</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Tout annuler</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Voulez-vous vraiment annuler la conversion&#xa0;?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Voulez-vous vraiment supprimer la liste&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ImageFileParseWorker</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Impossible d&apos;ouvrir le fichier.</translation>
    </message>
    <message>
        <source>No picture could be read from the file.</source>
        <translation>Aucune image n&apos;a pu être lue dans le fichier.</translation>
    </message>
</context>
<context>
    <name>ImageOutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Personnaliser</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>JobRowForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Acc</source>
        <translation>Acc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Échec de la conversion. Contactez-nous &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Découper la vidéo</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
</context>
<context>
    <name>LoadingButton</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Convertisseur</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>Téléchargeur</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compresseur</translation>
    </message>
    <message>
        <source>Trimmer</source>
        <translation>Découpage</translation>
    </message>
    <message>
        <source>Joiner</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>Image Converter</source>
        <translation>Conversion image</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Vidéo en GIF</translation>
    </message>
    <message>
        <source>Audio Enhancer</source>
        <translation>Amélioration audio</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centre d&apos;aide</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Converting processing will be canceled after quit. Sure to quit?</source>
        <translation>Les conversions en cours seront annulées si vous quittez. Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>MenuButton</source>
        <translation>MenuButton</translation>
    </message>
    <message>
        <source>99+</source>
        <translation>99+</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OpenFolderOrFileDialog</name>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir le fichier</translation>
    </message>
</context>
<context>
    <name>OutputFormatDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Recently</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Web Video</source>
        <translation>Vidéo web</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>+ Add Custom Settings</source>
        <translation>+ Personnaliser</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>Same as source</source>
        <translation>Identique à la source</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Haute qualité</translation>
    </message>
    <message>
        <source>Medium Quality</source>
        <translation>Qualité moyenne</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Basse qualité</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Loseless Quality</source>
        <translation>Qualité sans perte</translation>
    </message>
</context>
<context>
    <name>ParseUrlDialog</name>
    <message>
        <source>Download in Batches</source>
        <translation>Téléchargement par lots</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Paste video URLs here (one per line).</source>
        <translation>Collez ici les URL des vidéos (une par ligne).</translation>
    </message>
    <message>
        <source>Invalid URL, you need to copy URL like:</source>
        <translation>URL non valide, copiez une URL comme&#xa0;:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Télécharger les sous-titres si disponibles</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>PasteTips</name>
    <message>
        <source>No valid URL detected. </source>
        <translation>Aucune URL valide détectée. </translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;Paste Link&quot; to paste.</source>
        <translation>Copiez un lien de musique ou de vidéo, puis cliquez sur &quot;Coller le lien&quot; pour le coller.</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>The player could not be started.</source>
        <translation>Le lecteur n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>This file cannot be played.</source>
        <translation>Ce fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Réactiver le son</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Same as Source</source>
        <translation>Identique à la source</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Unable to write file %1
Perhaps you do not have permission.
Try again with a different folder.</source>
        <translation>Impossible d&apos;écrire le fichier %1
Vous n&apos;avez peut-être pas l&apos;autorisation.
Réessayez avec un autre dossier.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>The link you paste requires login to download. (APP does not support downloading, if you need to download this video, please download other APP)</source>
        <translation>Le lien collé nécessite une connexion pour être téléchargé. (L&apos;application ne prend pas en charge ce téléchargement&#xa0;; pour télécharger cette vidéo, utilisez une autre application.)</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This video is a part of a playlist. Would you like to download the whole playlist or only the clip?</source>
        <translation>Cette vidéo fait partie d&apos;une playlist. Voulez-vous télécharger toute la playlist ou seulement cet extrait&#xa0;?</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Extrait</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Report an issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Si le téléchargement échoue, signalez-nous le problème. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>Le rapport sera envoyé à l&apos;équipe d&apos;assistance</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Décrivez le problème en détail (1&#xa0;000 caractères max.)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Votre question (facultatif)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Veuillez indiquer votre adresse e-mail</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Saisissez votre e-mail (obligatoire)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>L&apos;adresse e-mail ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erreur réseau. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Merci pour vos commentaires.</translation>
    </message>
</context>
<context>
    <name>RowAudioSettings</name>
    <message>
        <source>No Audio</source>
        <translation>Sans audio</translation>
    </message>
    <message>
        <source>Audio Setting</source>
        <translation>Paramètres audio</translation>
    </message>
</context>
<context>
    <name>SmartModeDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Enable One-Click Download</source>
        <translation>Activer le téléchargement en un clic</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Videos will be downloaded in the nearest matching quality if your desired quality isn&apos;t available</source>
        <translation>Si la qualité souhaitée n&apos;est pas disponible, les vidéos seront téléchargées dans la qualité la plus proche</translation>
    </message>
    <message>
        <source>Download subtitles if available</source>
        <translation>Télécharger les sous-titres si disponibles</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>StartupServices</name>
    <message>
        <source>Your settings and the list of finished files could not be read, because the file that keeps them is damaged. A new one has been made, so your settings are back to their defaults.

The damaged file is kept as %1.</source>
        <translation>Vos réglages et la liste des fichiers terminés n&apos;ont pas pu être lus, car le fichier qui les contient est endommagé. Un nouveau fichier a été créé ; vos réglages ont donc repris leurs valeurs par défaut.

Le fichier endommagé est conservé sous %1.</translation>
    </message>
</context>
<context>
    <name>StdDeleteFileQuestionDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected item?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;élément sélectionné ?</translation>
    </message>
    <message>
        <source>Also delete the converted file</source>
        <translation>Supprimer aussi le fichier converti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>StdUpgradeManager</name>
    <message>
        <source>You are using the latest version of %1 (%2).</source>
        <translation>Vous utilisez la dernière version de %1 (%2).</translation>
    </message>
    <message>
        <source>Version %1 has been downloaded and checked. %2 now quits and shows the installer in its folder, so that you can install it.</source>
        <translation>La version %1 a été téléchargée et vérifiée. %2 va maintenant se fermer et afficher le programme d&apos;installation dans son dossier pour que vous puissiez l&apos;installer.</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user info&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Infos utilisateur&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Help &amp;amp; Support&lt;/span&gt;</source>
        <translation>&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Aide et assistance&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Menu&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Minimize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Réduire&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Maximize&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Agrandir&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Close&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt; color:#333333;&quot;&gt;Fermer&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
</context>
<context>
    <name>OutputFormatBar</name>
    <message>
        <source>Output Format:</source>
        <translation>Format :</translation>
    </message>
</context>
<context>
    <name>ToolPageFrame</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Tout démarrer</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Tout annuler</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Voulez-vous vraiment annuler la conversion&#xa0;?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Sélectionner des fichiers</translation>
    </message>
    <message>
        <source>This folder has no supported audio or video.</source>
        <translation>Ce dossier ne contient aucun fichier audio ou vidéo pris en charge.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Voulez-vous vraiment supprimer la liste&#xa0;?</translation>
    </message>
</context>
<context>
    <name>UpgradeCheckingDialog</name>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UpgradeDialog</name>
    <message>
        <source>What&apos;s new</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Version %1, released %2</source>
        <translation>Version %1, publiée le %2</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>An update is required</source>
        <translation>Une mise à jour est nécessaire</translation>
    </message>
    <message>
        <source>This version of %1 can no longer be used. Update %1 now, or quit?</source>
        <translation>Cette version de %1 ne peut plus être utilisée. Mettre à jour %1 maintenant ou quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>Would you like to download and install it now?</source>
        <translation>Voulez-vous la télécharger et l&apos;installer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>UpgradeDownloadDialog</name>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Downloading the update</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Checking the download…</source>
        <translation>Vérification du téléchargement…</translation>
    </message>
</context>
<context>
    <name>UpgradeFailedDialog</name>
    <message>
        <source>Open Download Page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <translation>Impossible de rechercher des mises à jour</translation>
    </message>
    <message>
        <source>The update server could not be reached or gave no usable answer. Please check your network connection and try again later.</source>
        <translation>Le serveur de mise à jour est injoignable ou n&apos;a pas donné de réponse exploitable. Vérifiez votre connexion réseau et réessayez plus tard.</translation>
    </message>
    <message>
        <source>Unsafe update address</source>
        <translation>Adresse de mise à jour non sécurisée</translation>
    </message>
    <message>
        <source>The update address is not a secure (https) address, so %1 did not connect to it. You can get the latest version from the download page.</source>
        <translation>L&apos;adresse de mise à jour n&apos;est pas une adresse sécurisée (https)&#xa0;: %1 ne s&apos;y est donc pas connecté. Vous pouvez obtenir la dernière version sur la page de téléchargement.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>Version %1 is available, but the update server gives no checksum to verify its installer, so it is not downloaded here. Please get it from the download page.</source>
        <translation>La version %1 est disponible, mais le serveur de mise à jour ne fournit aucune somme de contrôle pour vérifier son programme d&apos;installation&#xa0;: il n&apos;est donc pas téléchargé ici. Veuillez l&apos;obtenir sur la page de téléchargement.</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>Version %1 could not be downloaded. Please check your network connection and try again, or get it from the download page.</source>
        <translation>La version %1 n&apos;a pas pu être téléchargée. Vérifiez votre connexion réseau et réessayez, ou obtenez-la sur la page de téléchargement.</translation>
    </message>
    <message>
        <source>Download damaged</source>
        <translation>Téléchargement endommagé</translation>
    </message>
    <message>
        <source>The downloaded installer of version %1 did not pass the integrity check and was deleted. Please try again, or get it from the download page.</source>
        <translation>Le programme d&apos;installation téléchargé de la version %1 n&apos;a pas passé le contrôle d&apos;intégrité et a été supprimé. Réessayez ou obtenez-le sur la page de téléchargement.</translation>
    </message>
    <message>
        <source>%1 quits when you close this message.</source>
        <translation>%1 se fermera à la fermeture de ce message.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>VideoCutDialog</name>
    <message>
        <source>Trim Video</source>
        <translation>Découper la vidéo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Fin&#xa0;:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Crop size:</source>
        <translation>Taille du recadrage&#xa0;:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position&#xa0;:</translation>
    </message>
    <message>
        <source>GIF size:</source>
        <translation>Taille du GIF&#xa0;:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>VideoPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>VideoToGifFileListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us &gt;</source>
        <translation>Échec de la conversion. Contactez-nous &gt;</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Trim Video</source>
        <translation>Découper la vidéo</translation>
    </message>
    <message>
        <source>Convert to GIF</source>
        <translation>Convertir en GIF</translation>
    </message>
</context>
<context>
    <name>VideoToGifListItemWidget</name>
    <message>
        <source>Convert to GIF</source>
        <translation>Convertir en GIF</translation>
    </message>
    <message>
        <source>Failed to convert. Please contact us via email</source>
        <translation>Échec de la conversion. Veuillez nous contacter par e-mail</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
</context>
<context>
    <name>VideoToGifPage</name>
    <message>
        <source>+ Add Files</source>
        <translation>+ Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Change Folder</source>
        <translation>Changer de dossier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Convert All</source>
        <translation>Tout convertir</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Vidéo en GIF</translation>
    </message>
</context>
<context>
    <name>audio_enhancer_setting</name>
    <message>
        <source>audio_trimmer_page</source>
        <translation>audio_trimmer_page</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Amélioré</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Mode d&apos;amélioration</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Optimisé pour les chansons et les morceaux instrumentaux.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Optimisé pour la parole et les enregistrements vocaux.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Amélioration audio</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Volume auto</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Appliquer à toute la liste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>audio_export_all_settingClass</name>
    <message>
        <source>audio_export_all_setting</source>
        <translation>audio_export_all_setting</translation>
    </message>
    <message>
        <source>Audio Enhancer Setting</source>
        <translation>Paramètres d&apos;amélioration audio</translation>
    </message>
    <message>
        <source>Enhancement Mode</source>
        <translation>Mode d&apos;amélioration</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source> – Optimized for songs &amp; instrumentals.</source>
        <translation> – Optimisé pour les chansons et les morceaux instrumentaux.</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source> – Optimized for speech &amp; spoken recordings.</source>
        <translation> – Optimisé pour la parole et les enregistrements vocaux.</translation>
    </message>
    <message>
        <source>Audio Enhancement</source>
        <translation>Amélioration audio</translation>
    </message>
    <message>
        <source>Auto Volume</source>
        <translation>Volume auto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>audio_setting_dlgClass</name>
    <message>
        <source>Audio Settings</source>
        <translation>Paramètres audio</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec&#xa0;:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Échantillonnage&#xa0;:</translation>
    </message>
    <message>
        <source>Audio Channels:</source>
        <translation>Canaux audio&#xa0;:</translation>
    </message>
    <message>
        <source>Apply to entire list</source>
        <translation>Appliquer à toute la liste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>audio_trimmer_pageClass</name>
    <message>
        <source>Trim Audio</source>
        <translation>Découper l&apos;audio</translation>
    </message>
    <message>
        <source>Trim Duration</source>
        <translation>Durée du découpage</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>Set to current time</source>
        <translation>Utiliser la position actuelle</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>À&#xa0;:</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Fondu d&apos;entrée</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Fondu de sortie</translation>
    </message>
    <message>
        <source>Reverse Audio</source>
        <translation>Inverser l&apos;audio</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
</TS>
