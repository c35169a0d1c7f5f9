#pragma once

#include "GrabacionRegistro.h"

#include <QString>
#include <QVariantList>

class ClsDespacho;

// The hand-kept customs dispatches and lots apart from their window: the list by article range,
// a row saved through the one save of record windows and deleted after its checks, each with its
// audit row ("DS") inside the same transaction, so that nothing refused is audited.
namespace MantenimientoDespachos {

inline const QString kTitulo = QStringLiteral("Despachos");

// The list's parts: every dispatch and lot with its article's description, image and size
// curve, the condition of the article range typed (its bounds added to `valores`; a partial
// upper bound covers every article that begins with it), ordered by the row's key.
inline const QString kSelectLista = QStringLiteral(
    "SELECT ARTICULO.DESCRIP, ARTICULO.IMAGEN, ARTICULO.CODTALLE, DESPACHO.* FROM DESPACHO LEFT "
    "JOIN ARTICULO ON DESPACHO.ARTICULO=ARTICULO.NUMERO ");
inline const QString kOrdenLista =
    QStringLiteral("ORDER BY DESPACHO.ARTICULO,DESPACHO.DESPACHO,DESPACHO.PARTIDA");
QString WhereLista(const QString &desde, const QString &hasta, QVariantList &valores);

// The row inserted (`nuevo`) or updated with only what changed, and its audit row (the
// operation "N" or "M", article, dispatch and lot run together, what changed), in one
// transaction; refused, nothing is written and the record keeps what it knew before. Another
// workstation's change meanwhile is told, offering to read the row again.
GrabacionRegistro::Resultado Grabo(ClsDespacho &despacho, bool nuevo);

// The row deleted after its checks and question: read (with its message), refused while a
// goods-voucher item names it, confirmed by the user (the article's description in the
// question); the delete and its audit row in one transaction. True when deleted.
bool Elimino(const QString &articulo, const QString &despacho, const QString &partida,
             const QString &descripcion);

} // namespace MantenimientoDespachos
