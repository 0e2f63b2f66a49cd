#pragma once

namespace Kavento {
class Container;
}

// Which service answers each injection, and how long it lives. The scenes of src/app run these on their containers.

namespace Kavento::Faceton {

/// For the process's container.
void ProjectInstaller(Container& container);
void GameConfigInstaller(Container& container);
void LocalizationInstaller(Container& container);

/// Every scene runs these. Most of what they bind is created by the first scene, and survives it.
void GlobalInstaller(Container& container);
void AdsInstaller(Container& container);
void AnalyticsInstaller(Container& container);
void AudioInstaller(Container& container);
void DataManagerInstaller(Container& container);
void FirebaseInstaller(Container& container);

/// For single scenes.
void InitializeInstaller(Container& container);
void ImageListInstaller(Container& container);
void MainMenuInstaller(Container& container);
void ViewerInstaller(Container& container);

}  // namespace Kavento::Faceton
