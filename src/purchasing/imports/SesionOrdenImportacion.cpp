/*
 * Keeps one version of an import order in memory between its reading and its save. MuestroOrden
 * fills the tables for the key held in the header and keeps a picture of the stored rows; the
 * editing methods then change the tables, raise marks and bring totals up to date. Grabo compares
 * the stored rows with that picture under lock and writes the header and the marked tables in one
 * transaction. Calculo costs the whole order and lowers the marks that PreguntasSinCalculo turns
 * into questions. The header must hold the right key before MuestroOrden or Grabo runs, since the
 * reads, deletes and inserts take it from there.
 */
#include "SesionOrdenImportacion.h"

#include "Auditoria.h"
#include "ClsOicont.h"
#include "ClsOigastos.h"
#include "ClsOiitems.h"
#include "Conexiones.h"
#include "ConsultaGestion.h"
#include "CostoOrdenImportacion.h"
#include "Dialecto.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <QHash>

#include <algorithm>

namespace OrdenesImportacion {

const QString kTitulo = QStringLiteral("Ordenes de Importación");

using namespace RutinasImportacion;

namespace {

// The header, the detail records, the lock clause and the transaction of Grabo take their
// connection from here. They have to share one: a row written through another connection would
// stay outside the transaction.
clsConexion &cnOrdenImportacion()
{
    return Gestion();
}

// The sentence must name its column ULTIMO and put the highest value first, because just the first
// row is read. A stored "07" gives "08"; a text that is not a number counts as 0 and gives "01".
QString siguienteDe(const QString &sentencia, const QVariantList &valores)
{
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordsetGestion(rst, sentencia, valores))
        return QStringLiteral("01");
    return DosDigitos(QString::number(rst.Texto(QStringLiteral("ULTIMO")).trimmed().toInt() + 1));
}

// Turns a row index counted from 0 into the item number stored: row 0 with 3 digits is "001", row
// 11 with 2 digits is "12".
QString numeroDeFilaImportacion(int fila, int digitos)
{
    return QString::number(fila + 1).rightJustified(digitos, u'0');
}

// Refuses negative rows too, so the -1 that BuscarLibre returns for a full table can be passed on
// without touching any row.
bool filaValida(int fila, std::size_t filas)
{
    return fila >= 0 && static_cast<std::size_t>(fila) < filas;
}

// A field as two reads of it are compared: a null as an empty text, a text without the blanks
// its column pads it with.
QString comoTexto(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// A field read again unchanged is the same value of the same type, taken as such: only fields
// that differ so are compared as texts, which padding or another type of the same number may
// still make alike. Every field of every row of a version of 500 items written out as text
// cost the save as much as writing the items.
bool mismoCampo(const QVariant &a, const QVariant &b)
{
    // An integer 5 and a double 5 differ in type, yet both are written "5" and count as unchanged.
    return (a.metaType() == b.metaType() && a == b) || comoTexto(a) == comoTexto(b);
}

bool mismaFila(const QList<QVariant> &a, const QList<QVariant> &b)
{
    // The form of std::equal with both ends also compares lengths, so rows with different numbers
    // of fields are unequal and neither is read past its end.
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), mismoCampo);
}

bool mismaTabla(const std::vector<QList<QVariant>> &a, const std::vector<QList<QVariant>> &b)
{
    // Rows are compared by position, so a row added or deleted in between makes the tables differ.
    // This relies on both readings having the same order.
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), mismaFila);
}

} // namespace

QString ProximaSecuencia(const QString &orden)
{
    // The values are written with two digits, so "09" comes before "10" whether the column is
    // sorted as text or as number.
    return siguienteDe(QStringLiteral("SELECT SECUENCIA AS ULTIMO FROM OICABEZA WHERE ORDENIMP = ? "
                                      "ORDER BY SECUENCIA DESC"),
                       {RutinasBaseDatos::ValorTexto(orden.trimmed())});
}

QString ProximoHistorico(const QString &orden, const QString &secuencia)
{
    // Versions are counted within one sequence: the first version of sequence "02" is "01"
    // whatever sequence "01" holds.
    return siguienteDe(QStringLiteral("SELECT HISTORICO AS ULTIMO FROM OICABEZA WHERE ORDENIMP = ? "
                                      "AND SECUENCIA = ? ORDER BY HISTORICO DESC"),
                       {RutinasBaseDatos::ValorTexto(orden.trimmed()),
                        RutinasBaseDatos::ValorTexto(secuencia.trimmed())});
}

QString DosDigitos(const QString &texto)
{
    return QString(QStringLiteral("00") + texto.trimmed()).right(2);
}

SesionOrdenImportacion::SesionOrdenImportacion()
{
    cabeza.setConexionActiva(cnOrdenImportacion());
    // Gives the tables their sizes from the start; on empty tables filaValida would refuse every
    // row typed.
    LimpiaVectores();
}

// The three parts are joined without a separator: order "1234", sequence "01" and version "02"
// give "12340102". This is the form the audit row and the notice of a foreign change carry; the
// title of the save uses hyphens instead.
QString SesionOrdenImportacion::Clave() const
{
    return cabeza.ORDENIMP().trimmed() + cabeza.SECUENCIA().trimmed() +
           cabeza.HISTORICO().trimmed();
}

// The header and the marks are left alone, so a caller that starts another version has to see to
// them itself.
void SesionOrdenImportacion::LimpiaVectores()
{
    articulos.assign(kFilasArticulos, {});
    contenedores.assign(kFilasContenedores, {});
    gastos = CargoGastosImportacion();
    totalesItems = TotalizoItems(articulos);
    totalesGastos = TotalizoGastos(gastos);
    // An empty picture never equals a new reading, which has an entry for each of the four tables.
    // A modification therefore needs MuestroOrden, or an earlier save, before sigueComoSeLeyo can
    // agree.
    m_foto.clear();
}

void SesionOrdenImportacion::MuestroOrden()
{
    const QString orden = cabeza.ORDENIMP();
    const QString secuencia = cabeza.SECUENCIA();
    const QString historico = cabeza.HISTORICO();
    contenedores = CargoContenedoresOrden(orden, secuencia, historico);
    totalesItems = CargoItemsOrden(orden, secuencia, historico, articulos);
    totalesGastos = CargoGastosOrden(orden, secuencia, historico, gastos);
    // The loads may return fewer rows than the grids work with, so the tables are filled up with
    // blank rows after them, not before.
    aSusTamanios();
    // Read without the lock clause, since the version may stay on the screen for long; the locked
    // reading is left to Grabo.
    m_foto = fotoDeVersion(false);
}

// No order loses rows: the tables grow past their sizes when it has more.
void SesionOrdenImportacion::aSusTamanios()
{
    if (articulos.size() < kFilasArticulos)
        articulos.resize(kFilasArticulos);
    if (contenedores.size() < kFilasContenedores)
        contenedores.resize(kFilasContenedores);
}

// The marks stay as they are. A modification writes only marked tables, so whoever changed the
// rows must also raise their marks.
void SesionOrdenImportacion::TablasComoQuedaron()
{
    aSusTamanios();
    totalesItems = TotalizoItems(articulos);
    totalesGastos = TotalizoGastos(gastos);
}

// Asking lowers nothing: the marks stay up until Calculo runs, so the same questions come back at
// the next save. The two rate marks are not raised by this class; the code that changes a rate has
// to do it.
QStringList SesionOrdenImportacion::PreguntasSinCalculo() const
{
    QStringList preguntas;
    if (marcas.gastosSinCalculo)
        preguntas << QStringLiteral("Se han modificado los gastos y no se ejecutó el proceso de "
                                    "cálculo. Desea continuar ?.");
    if (marcas.articulosSinCalculo)
        preguntas << QStringLiteral("Se han modificado los artículos y no se ejecutó el proceso "
                                    "de cálculo. Desea continuar ?.");
    if (marcas.cotizacion1)
        preguntas << QStringLiteral("Se ha modificado la Cotización 1 y no se ejecutó el proceso "
                                    "de cálculo. Desea continuar ?.");
    if (marcas.cotizacion2)
        preguntas << QStringLiteral("Se ha modificado la Cotización 2 y no se ejecutó el proceso "
                                    "de cálculo. Desea continuar ?.");
    return preguntas;
}

// Reads every column of the version from its four tables, in a fixed order, so that two pictures
// can be compared place by place. With `bloqueando` it must run inside the transaction of the
// save, or the lock would not last until the rows are written.
SesionOrdenImportacion::Foto SesionOrdenImportacion::fotoDeVersion(bool bloqueando) const
{
    clsConexion &cn = cnOrdenImportacion();
    const QVariantList clave{RutinasBaseDatos::ValorTexto(cabeza.ORDENIMP().trimmed()),
                             RutinasBaseDatos::ValorTexto(cabeza.SECUENCIA().trimmed()),
                             RutinasBaseDatos::ValorTexto(cabeza.HISTORICO().trimmed())};
    const QString donde = QStringLiteral(" WHERE ORDENIMP = ? AND SECUENCIA = ? AND HISTORICO = ?");
    const QString bloqueo = bloqueando ? Dialecto::Bloqueando(cn.TipoDeBase) : QString();
    Foto foto;
    for (const char *tabla : {"OICABEZA", "OICONT", "OIITEMS", "OIGASTOS"}) {
        const QString nombre = QString::fromLatin1(tabla);
        // The detail rows need a fixed order, or the same rows returned in another order would
        // look like a change. The header is read by its full key and needs none.
        const QString orden =
            nombre == QLatin1String("OICABEZA") ? QString() : QStringLiteral(" ORDER BY ITEM");
        Recordset rst;
        RutinasBaseDatos::AbroRecordsetGestion(
            rst, QStringLiteral("SELECT * FROM ") + nombre + donde + orden + bloqueo, clave);
        // The entry is added before any row is read, so a table without rows still takes its place
        // and the following ones do not shift.
        std::vector<QList<QVariant>> &filas = foto.emplace_back();
        for (; !rst.Eof(); rst.MoveNext()) {
            QList<QVariant> &fila = filas.emplace_back();
            fila.reserve(rst.FieldCount());
            for (int c = 0; c < rst.FieldCount(); ++c)
                fila.push_back(rst.Fields(c));
        }
    }
    return foto;
}

// Called by Grabo once the transaction has begun and before its first write. The rows it reads
// stay locked, so what it has found equal cannot change before the save ends.
bool SesionOrdenImportacion::sigueComoSeLeyo()
{
    const Foto ahora = fotoDeVersion(true);
    if (std::equal(ahora.cbegin(), ahora.cend(), m_foto.cbegin(), m_foto.cend(), mismaTabla))
        return true;
    GrabacionRegistro::AvisoCambioAjeno(cnOrdenImportacion(), kTitulo,
                                        QStringLiteral("OICABEZA ") + Clave());
    return false;
}

GrabacionRegistro::Resultado SesionOrdenImportacion::Grabo(bool nuevo)
{
    clsConexion &cn = cnOrdenImportacion();
    const QString clave = cabeza.ORDENIMP().trimmed() + QLatin1Char('-') +
                          cabeza.SECUENCIA().trimmed() + QLatin1Char('-') +
                          cabeza.HISTORICO().trimmed();
    GrabacionRegistro grabacion(cn, QStringLiteral("la Orden de Importación ") + clave, kTitulo);
    grabacion.Sigo(cabeza);
    // The steps run from left to right and the first failure stops the rest. The comparison has to
    // come before the header is written, or the save would find its own change. With only the
    // expenses marked, a modification updates OICABEZA and rewrites OIGASTOS, leaving OICONT and
    // OIITEMS untouched; a new version writes all four.
    const bool bien = grabacion.Iniciada() && (nuevo || sigueComoSeLeyo()) &&
                      cabeza.Grabar(nuevo ? QStringLiteral("I") : QStringLiteral("U")) &&
                      (!(nuevo || marcas.contenedores) || grabaContenedores(nuevo)) &&
                      (!(nuevo || marcas.articulos) || grabaArticulos(nuevo)) &&
                      (!(nuevo || marcas.gastos) || grabaGastos(nuevo));
    // Written before Termino so that the audit row stands or falls with the data it describes.
    if (bien)
        RutinasSarvel::GraboAuditoria(QStringLiteral("OI"),
                                      nuevo ? QStringLiteral("N") : QStringLiteral("M"), Clave(),
                                      cabeza.Diferencias(), QStringLiteral("OICABEZA"));
    const auto resultado = grabacion.Termino(bien);
    // Marks are lowered only after a successful save; after a refusal they stay up, so another try
    // writes the same tables.
    if (resultado) {
        marcas.contenedores = marcas.articulos = marcas.gastos = false;
        // Without a new picture the next save from the same window would take the rows just
        // written for another user's change.
        m_foto = fotoDeVersion(false);
    }
    return resultado;
}

// The table's rows of the version gone (a modification writes them all again) and the record
// ready for the first row.
bool SesionOrdenImportacion::empiezoDetalle(LineaOrdenImportacion &r, bool nuevo) const
{
    r.setConexionActiva(cnOrdenImportacion());
    // A new version has no rows to delete. In a modification a failed delete ends the save, since
    // the inserts that follow would meet the old rows.
    if (!nuevo && !r.Eliminar(cabeza.ORDENIMP(), cabeza.SECUENCIA(), cabeza.HISTORICO()))
        return false;
    // One record serves all the rows of a table and is not cleared again between them here. Each
    // loop therefore has to set every field, or a value of the previous row could be stored with
    // the next.
    r.Limpiar();
    return true;
}

void SesionOrdenImportacion::claveDeLinea(LineaOrdenImportacion &r, const QString &item) const
{
    r.setORDENIMP(cabeza.ORDENIMP());
    r.setSECUENCIA(cabeza.SECUENCIA());
    r.setHISTORICO(cabeza.HISTORICO());
    r.setITEM(item);
}

bool SesionOrdenImportacion::grabaContenedores(bool nuevo)
{
    ClsOicont r;
    if (!empiezoDetalle(r, nuevo))
        return false;
    for (const ContenedorImportacion &c : contenedores) {
        // Judged by the texts and not by the number, because EliminoContenedores leaves the number
        // in an emptied row. Numbers are not closed up: with rows 1 and 3 filled, "01" and "03"
        // are stored.
        if (c.descripcion.trimmed().isEmpty() && c.tipo.trimmed().isEmpty() &&
            c.observaciones.trimmed().isEmpty())
            continue;
        claveDeLinea(r, c.item);
        r.setDESCRIPCION(c.descripcion);
        r.setTIPO(c.tipo);
        r.setOBSERVACIONES(c.observaciones);
        if (!r.Grabar(QStringLiteral("I")))
            return false;
    }
    return true;
}

bool SesionOrdenImportacion::grabaArticulos(bool nuevo)
{
    ClsOiitems r;
    if (!empiezoDetalle(r, nuevo))
        return false;
    for (const ArticuloImportacion &a : articulos) {
        // Blank rows are passed over and the others keep the number they carry, so gaps in the
        // table remain gaps in OIITEMS.
        if (a.Vacio())
            continue;
        claveDeLinea(r, a.item);
        r.setArticulo(a.articulo);
        r.setDESCART(a.descripcion);
        r.setPRESENTA(a.presentacion);
        r.setBULTOS(a.bultosPedidos);
        r.setCantidad(a.cantidadPedida);
        r.setPrecio(a.precio);
        r.setTotal(a.total);
        r.setCalculado(a.calculado);
        r.setINGRESADO(a.precioIngresado);
        // The array counts from 0 and the record's values from 2: entries 0 to 3 go to VALORATR 2
        // to 5.
        for (int v = 0; v < 4; ++v)
            r.setVALORATR(v + 2, a.valorAtribuible[static_cast<std::size_t>(v)]);
        r.setPOSICION(a.posicion);
        r.setDERECHOS(static_cast<float>(a.derecho));
        r.setESTADISTICAS(static_cast<float>(a.estadistica));
        r.setOBSERVACIONES(a.observaciones);
        r.setBULTREC(a.bultosRecibidos);
        r.setCANTREC(a.cantidadRecibida);
        r.setBULTAREC(a.bultosARecibir);
        r.setCANTAREC(a.cantidadARecibir);
        r.setProveedor(a.proveedor);
        r.setORDENCPRA(a.ordenCompra);
        // The record numbers its sizes from 1 and the arrays from 0, hence `t` beside `n`.
        for (int n = 1; n <= kTalles; ++n) {
            const auto t = static_cast<std::size_t>(n - 1);
            r.setTalle(n, a.talles[t]);
            r.setCANTARECT(n, a.tallesARecibir[t]);
            r.setCANTRECT(n, a.tallesRecibidos[t]);
        }
        if (!r.Grabar(QStringLiteral("I")))
            return false;
    }
    return true;
}

bool SesionOrdenImportacion::grabaGastos(bool nuevo)
{
    ClsOigastos r;
    if (!empiezoDetalle(r, nuevo))
        return false;
    for (const GastoImportacion &g : gastos) {
        // Only a concept without a code is left out. One whose amounts are all 0 is still written,
        // so the stored version keeps its list of concepts.
        if (g.item.trimmed().isEmpty())
            continue;
        claveDeLinea(r, g.item);
        r.setDESCRIPCION(g.descripcion);
        r.setATRIBUTO(g.atributo);
        r.setPORCENTAJE(static_cast<float>(g.porcentaje));
        r.setCALCULADOML(g.calculadoML);
        r.setADICIONALML(g.adicionalML);
        r.setTOTALML(g.totalML);
        r.setCALCULADOME(g.calculadoME);
        r.setADICIONALME(g.adicionalME);
        r.setTOTALME(g.totalME);
        r.setDISTRIBUIBLE(g.distribuible);
        r.setOBSERVACIONES(g.observaciones);
        if (!r.Grabar(QStringLiteral("I")))
            return false;
    }
    return true;
}

int SesionOrdenImportacion::BuscarLibre(const VectorArticulos &tabla)
{
    const auto libre = std::find_if(tabla.begin(), tabla.end(),
                                    [](const ArticuloImportacion &a) { return a.Vacio(); });
    return libre == tabla.end() ? -1 : static_cast<int>(libre - tabla.begin());
}

// A container row is free when it has no number, whatever its texts say; an item row is judged by
// Vacio instead.
int SesionOrdenImportacion::BuscarLibre(const VectorContenedores &tabla)
{
    const auto libre = std::find_if(tabla.begin(), tabla.end(), [](const ContenedorImportacion &c) {
        return c.item.trimmed().isEmpty();
    });
    return libre == tabla.end() ? -1 : static_cast<int>(libre - tabla.begin());
}

void SesionOrdenImportacion::TomoArticulo(int fila, const ArticuloImportacion &item)
{
    if (!filaValida(fila, articulos.size()))
        return;
    marcas.articulos = marcas.articulosSinCalculo = true;
    ArticuloImportacion &a = articulos[static_cast<std::size_t>(fila)];
    // The whole row is about to be overwritten by the dialog's item, so these two are put aside
    // and restored. They remain in place when the article cannot be read below.
    const QString equivalencia = a.equivalencia;
    const QString articuloProveedor = a.articuloProveedor;
    a = item;
    // The number always comes from the row, never from the dialog: an item typed into row 4 is
    // stored as "005".
    a.item = numeroDeFilaImportacion(fila, 3);
    for (QString *t : {&a.articulo, &a.descripcion, &a.posicion, &a.observaciones, &a.proveedor,
                       &a.razonSocial, &a.ordenCompra, &a.curva})
        *t = t->trimmed();
    a.presentacion = a.presentacion.left(2);
    a.equivalencia = equivalencia;
    a.articuloProveedor = articuloProveedor;
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordsetGestion(
            rst, QStringLiteral("SELECT EQUIVALENC,FABRICANTE FROM ARTICULO WHERE NUMERO = ?"),
            {RutinasBaseDatos::ValorTexto(a.articulo)})) {
        a.equivalencia = rst.Texto(QStringLiteral("EQUIVALENC")).trimmed();
        a.articuloProveedor = rst.Texto(QStringLiteral("FABRICANTE")).trimmed();
    }
    // The row has to be costed before the table is totalled, or the totals would miss its new
    // cost.
    CalculoCostoItem(a);
    totalesItems = TotalizoItems(articulos);
}

// Rows are blanked in place and nothing moves up, so the row indexes the grid holds stay valid
// while the list is worked through. Indexes outside the table are ignored.
void SesionOrdenImportacion::EliminoArticulos(const QList<int> &filas)
{
    for (const int f : filas)
        if (filaValida(f, articulos.size()))
            articulos[static_cast<std::size_t>(f)] = {};
    marcas.articulos = marcas.articulosSinCalculo = true;
    totalesItems = TotalizoItems(articulos);
}

// The mark for a pending costing is not raised, as only a reference text changes and no amount.
void SesionOrdenImportacion::BlanquearOC()
{
    for (ArticuloImportacion &a : articulos)
        a.ordenCompra.clear();
    // Raised, so that a modification saves the blanked references.
    marcas.articulos = true;
}

void SesionOrdenImportacion::AgruparArticulos()
{
    VectorArticulos grupos;
    grupos.reserve(articulos.size());
    // Maps each key to an index in `grupos`, so that one pass over the table is enough and the
    // groups keep the order of their first rows.
    QHash<QString, std::size_t> porClave;
    for (const ArticuloImportacion &a : articulos) {
        if (a.Vacio())
            continue;
        // The separator keeps the parts apart: without it article "AB" with presentation "C" and
        // article "A" with presentation "BC" would fall into one group.
        const QString clave = a.articulo.trimmed() + QLatin1Char('\x1f') +
                              a.presentacion.trimmed() + QLatin1Char('\x1f') +
                              a.proveedor.trimmed() + QLatin1Char('\x1f') + a.ordenCompra.trimmed();
        const auto hallado = porClave.constFind(clave);
        if (hallado == porClave.constEnd()) {
            porClave.insert(clave, grupos.size());
            // The first row of a group is copied whole, so its description, position, remarks and
            // other texts stand for the group. Those of later rows are dropped.
            ArticuloImportacion &g = grupos.emplace_back(a);
            g.item = numeroDeFilaImportacion(static_cast<int>(grupos.size() - 1), 3);
            continue;
        }
        ArticuloImportacion &g = grupos[*hallado];
        const auto suma = SumoRedondeado;
        suma(g.bultosARecibir, a.bultosARecibir, Clase::Bultos);
        suma(g.bultosPedidos, a.bultosPedidos, Clase::Bultos);
        suma(g.bultosRecibidos, a.bultosRecibidos, Clase::Bultos);
        suma(g.cantidadARecibir, a.cantidadARecibir, Clase::Cantidades);
        suma(g.cantidadPedida, a.cantidadPedida, Clase::Cantidades);
        suma(g.cantidadRecibida, a.cantidadRecibida, Clase::Cantidades);
        suma(g.total, a.total, Clase::ImportesImp);
        suma(g.calculado, a.calculado, Clase::ImportesImp);
        for (std::size_t v = 0; v < g.valorAtribuible.size(); ++v)
            suma(g.valorAtribuible[v], a.valorAtribuible[v], Clase::CantidadesImp);
        for (std::size_t t = 0; t < static_cast<std::size_t>(kTalles); ++t) {
            g.talles[t] += a.talles[t];
            g.tallesARecibir[t] += a.tallesARecibir[t];
            g.tallesRecibidos[t] += a.tallesRecibidos[t];
        }
        // The price becomes the average of the merged rows: 10 units for 100 and 10 units for 50
        // give 150 / 20 = 7.5. With nothing to receive the first row's price stays, which also
        // avoids a division by 0.
        if (g.cantidadARecibir != 0)
            g.precio = Redondeo(g.total / g.cantidadARecibir, Clase::PreciosImp);
        // Runs after the sums and the new price, so that the cost is worked out from the merged
        // figures.
        CalculoCostoItem(g);
    }
    if (grupos.size() < kFilasArticulos)
        grupos.resize(kFilasArticulos);
    articulos = std::move(grupos);
    totalesItems = TotalizoItems(articulos);
    // Raised, so that a modification saves the merged items rather than dropping them.
    marcas.articulos = marcas.articulosSinCalculo = true;
}

void SesionOrdenImportacion::TomoContenedor(int fila, const ContenedorImportacion &contenedor)
{
    if (!filaValida(fila, contenedores.size()))
        return;
    marcas.contenedores = true;
    // The values are given by position and must follow the order of the fields in
    // ContenedorImportacion.
    contenedores[static_cast<std::size_t>(fila)] = {
        numeroDeFilaImportacion(fila, 2), contenedor.descripcion.trimmed(),
        contenedor.tipo.trimmed(), contenedor.observaciones.trimmed()};
}

void SesionOrdenImportacion::EliminoContenedores(const QList<int> &filas)
{
    for (const int f : filas) {
        if (!filaValida(f, contenedores.size()))
            continue;
        // The number is kept on purpose; grabaContenedores skips the row because its three texts
        // are empty.
        ContenedorImportacion &c = contenedores[static_cast<std::size_t>(f)];
        c.descripcion.clear();
        c.tipo.clear();
        c.observaciones.clear();
    }
    marcas.contenedores = true;
}

void SesionOrdenImportacion::TomoGasto(int fila, const GastoImportacion &gasto)
{
    if (!filaValida(fila, gastos.size()))
        return;
    marcas.gastos = marcas.gastosSinCalculo = true;
    GastoImportacion &g = gastos[static_cast<std::size_t>(fila)];
    g.atributo = gasto.atributo;
    g.porcentaje = gasto.porcentaje;
    // Assigns only the part inherited from ImportesConcepto, so the amounts are taken together
    // while the row's other fields stay as they were.
    static_cast<ImportesConcepto &>(g) = gasto;
    g.distribuible = gasto.distribuible;
    g.observaciones = gasto.observaciones.trimmed();
    totalesGastos = TotalizoGastos(gastos);
}

void SesionOrdenImportacion::EliminoGastos(const QList<int> &filas)
{
    const VectorGastos defecto = CargoGastosImportacion();
    for (const int f : filas) {
        // The row must exist in the default table too, since its values are copied from there by
        // the same index.
        if (!filaValida(f, gastos.size()) || !filaValida(f, defecto.size()))
            continue;
        GastoImportacion &g = gastos[static_cast<std::size_t>(f)];
        // The concept stays, with its code and name: the order always keeps its 40 concepts.
        const QString descripcion = g.descripcion;
        g = defecto[static_cast<std::size_t>(f)];
        g.descripcion = descripcion;
    }
    marcas.gastos = marcas.gastosSinCalculo = true;
    totalesGastos = TotalizoGastos(gastos);
}

void SesionOrdenImportacion::Calculo(double cotizacion1, double cotizacion2, bool estimoDerechos)
{
    // The costing works on both tables, so both are marked for the save even when the user had
    // changed only one. The containers play no part in it and their mark is left alone.
    marcas.articulos = marcas.gastos = true;
    marcas.gastosSinCalculo = marcas.articulosSinCalculo = false;
    marcas.cotizacion1 = marcas.cotizacion2 = false;
    const TotalesOrden t = CostoOrden(gastos, articulos, cotizacion1, cotizacion2, estimoDerechos);
    totalesItems = t.items;
    totalesGastos = t.gastos;
}

} // namespace OrdenesImportacion
