#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

#include <functional>

class ClsNroserie;

// The hand-kept register of serial numbers apart from its windows: the list by article range, a
// serial saved or deleted with its audit row in one transaction, and the purge of the units that
// went out up to a date. Documents never come here: their serials are posted by their own
// postings.
namespace NumerosSerie {

inline const QString kTitulo = QStringLiteral("Números de Serie");
inline const QString kTituloDepuracion = QStringLiteral("Depuración de Números de Serie");

// The upper bound of a serial range: the text typed padded with "z" to the serial's 15
// characters (a blank one has no limit).
QString HastaSerie(const QString &hasta);

// The list's parts: every serial with its article's description and image, the condition of
// the article range typed (its bounds added to `valores`), ordered by article and number, the
// serial's key.
inline const QString kSelectLista =
    QStringLiteral("SELECT NROSERIE.*, ARTICULO.DESCRIP, ARTICULO.IMAGEN FROM NROSERIE LEFT JOIN "
                   "ARTICULO ON NROSERIE.ARTICULO=ARTICULO.NUMERO ");
inline const QString kOrdenLista = QStringLiteral(" ORDER BY NROSERIE.ARTICULO,NROSERIE.NUMERO");
QString WhereLista(const QString &desde, const QString &hasta, QVariantList &valores);

// A serial written as the window's mode says ("N" inserts, any other updates) with its audit row
// ("NS", the mode, article and number run together, what changed) in one transaction; False
// when either was refused, with nothing written.
bool Grabo(ClsNroserie &serie, const QString &modo);

// The serial deleted after its checks and question: read (with its message), refused when a
// voucher item carries it, confirmed by the user; the row and its audit row in one transaction,
// so that a delete refused leaves no audit row behind. True when deleted.
bool Elimino(const QString &articulo, const QString &numero, const QString &descripcion,
             const QString &titulo);

struct Depuracion
{
    QString articuloDesde, articuloHasta;
    QString serieDesde, serieHasta;
    QDate hasta;
};
// The text of the purge's event notice.
QString TextoAviso(const Depuracion &d);
// The units that went out (an exit voucher given) up to the date, within the ranges, deleted in
// one statement with their audit row in one transaction; units in stock and the serial history
// stay. The notice is mailed only once it is committed. "Proceso Terminado." when committed,
// "Proceso Cancelado." when it failed or a cancel was asked meanwhile. True when committed.
bool Depuro(const Depuracion &d, const std::function<bool()> &cancelacionPedida = {});

} // namespace NumerosSerie
