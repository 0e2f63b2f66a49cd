/*
 * Supplies the overlay's texts in English, Spanish and Arabic. TextOf looks up all three versions
 * of a text through TranslationsOf and then picks one by the system language, with English for
 * every language but the other two. Texts are returned as they stand in the table, including the
 * "{}" that some of them carry for the caller to fill in.
 */
#include "platform/desktop/overlay/overlay_texts.h"

#include "engine/core/application.h"

namespace Kavento {
namespace {

// The entries below are filled by position, so each keeps the order English, Spanish, Arabic. The
// pointers refer to string literals, which live as long as the program.
struct Translations {
  const char* English;
  const char* Spanish;
  const char* Arabic;
};

Translations TranslationsOf(OverlayText text) {
  using enum OverlayText;
  // Every OverlayText needs a case of its own. The return after the switch gives three null
  // pointers, from which TextOf cannot build a std::string.
  switch (text) {
    case Done:
      return {"Done", "Listo", "تم"};
    case CopyText:
      return {"Copy the message", "Copiar el mensaje", "نسخ الرسالة"};
    case TextCopied:
      return {"Message copied", "Mensaje copiado", "تم نسخ الرسالة"};
    case PictureSaved:
      return {"Saved to your pictures", "Guardado en tus imágenes", "تم الحفظ في صورك"};
    case PictureNotSaved:
      return {"The picture was not saved", "No se pudo guardar la imagen", "تعذّر حفظ الصورة"};
    case ConsentTitle:
      return {"Your ad choices", "Tus opciones de anuncios", "خيارات الإعلانات"};
    case ConsentMessage:
      // The commas between the languages matter: without one, C++ joins two neighbouring literals
      // into a single text and leaves the last pointer null.
      return {"The only ads here are the game's own tips. Nothing about you leaves this computer.",
              "Los únicos anuncios son los consejos del propio juego. Nada sobre ti sale de este equipo.",
              "الإعلانات الوحيدة هنا هي نصائح اللعبة نفسها. لا شيء عنك يغادر هذا الجهاز."};
    case Tip:
      return {"Tip", "Consejo", "نصيحة"};
    case RewardComing:
      return {"Your reward is on its way", "Tu premio está en camino", "مكافأتك في الطريق"};
    case Collect:
      return {"Collect", "Recoger", "استلام"};
    case Continue:
      return {"Continue", "Continuar", "متابعة"};
    // From here to CloudTip the texts come in pairs, a title and the tip that explains it, so a
    // change to one usually concerns the other.
    case HintTitle:
      return {"Lost a tiny piece?", "¿Se esconde una pieza?", "هل اختفت قطعة صغيرة؟"};
    case HintTip:
      return {"A hint flies you straight to a polygon that you missed.",
              "Una pista te lleva directo al polígono que te falta.", "يأخذك التلميح مباشرة إلى مضلع فاتك."};
    case WandTitle:
      return {"One tap, a whole colour", "Un toque, un color entero", "لمسة واحدة، لون كامل"};
    case WandTip:
      return {"The magic wand fills every polygon with the same number.",
              "La varita mágica rellena todos los polígonos del mismo número.",
              "تملأ العصا السحرية كل المضلعات التي تحمل الرقم نفسه."};
    case ZoomTitle:
      return {"Take a closer look", "Mira más de cerca", "ألقِ نظرة أقرب"};
    case ZoomTip:
      return {"Turn the wheel or pinch to find the smallest numbers.",
              "Gira la rueda o pellizca para ver los números más pequeños.",
              "أدر العجلة أو كبّر بإصبعين لترى أصغر الأرقام."};
    case DailyTitle:
      return {"New every morning", "Algo nuevo cada mañana", "جديد كل صباح"};
    case DailyTip:
      return {"A fresh picture waits in the calendar each day.",
              "Cada día te espera una imagen nueva en el calendario.", "تنتظرك صورة جديدة في التقويم كل يوم."};
    case CloudTitle:
      return {"Keep your gallery safe", "Protege tu galería", "احفظ معرضك بأمان"};
    case CloudTip:
      return {"Switch on saving in the settings to keep what you finish.",
              "Activa el guardado en los ajustes y conserva lo que termines.",
              "فعّل الحفظ من الإعدادات لتحتفظ بما أنجزته."};
    case CloudTroubleTitle:
      return {"Your work isn’t kept in the cloud", "Tu trabajo no se guarda en la nube", "لا يُحفظ عملك في السحابة"};
    case CloudTrouble:
      // Each translation needs its own "{}". What is filled in opens the message and is followed
      // by a full stop, so it should read as a sentence without one. In the Arabic text the braces
      // also come first in the string, though an editor may show them on the right.
      return {"{}. It is left as it is, and your work stays on this computer.",
              "{}. Se deja tal como está, y tu trabajo se queda en este equipo.",
              "{}. يُترك كما هو، ويبقى عملك على هذا الجهاز."};
    case DamagedCopyTitle:
      return {"A copy in the cloud folder is damaged", "Una copia de la carpeta de la nube está dañada",
              "نسخة في مجلد السحابة تالفة"};
    case DamagedCopy:
      // The same rule for "{}" applies here.
      return {"{}. It is left as it is, and your work is kept in the record beside it.",
              "{}. Se deja tal como está, y tu trabajo se guarda en el registro que tiene al lado.",
              "{}. تُترك كما هي، ويُحفظ عملك في السجل المجاور لها."};
  }
  return {};
}

}  // namespace

std::string TextOf(OverlayText text) {
  const Translations translations = TranslationsOf(text);
  // The language is asked for on each call, so a text fetched later follows a change of the system
  // language, while one already fetched stays as it was.
  const std::string language = Application::SystemLanguage();
  // The comparison is exact: "es" gives Spanish and "ar" Arabic, while "fr", or a longer tag such
  // as "es-MX", would give English.
  return language == "es" ? translations.Spanish : language == "ar" ? translations.Arabic : translations.English;
}

}  // namespace Kavento
