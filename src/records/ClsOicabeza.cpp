/*
 * Describes the header of an import order version and carries out the operations that reach beyond
 * a plain record: approving, clearing a reception and deleting a version with its dependent
 * tables. One field list feeds the columns, the insert order and the schema, and its order fixes
 * the positions used by the accessors. The approval column is read like the others but left out of
 * inserts and updates, so it changes only through its own statement. Statements written here bind
 * their values in the order of their placeholders.
 */
#include "ClsOicabeza.h"

#include "RutinasBaseDatos.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace {

using DescripcionTabla::Campo;
using A = RegistroBase::Auditoria;
using T = RegistroBase::Tipo;

// The field list, the update rule and the insert order all compare against this one name. The
// statement in AprobarDesaprobar spells it out, so a rename has to reach both.
const QString kAprobada = QStringLiteral("APROBADA");

// In the table's order, which the insert, the update and the audit text follow.
std::vector<Campo> camposOicabeza()
{
    // The version's key fields come first, at 0 to 2, so FECEMISION is 3.
    std::vector<Campo> campos = RegistroOrdenImportacion::CamposDeVersion();
    // Both helpers append to the list, so the sequence of the calls below is what gives each
    // accessor its number. Inserting a call in the middle means renumbering the accessors after
    // it.
    const auto texto = [&campos](const char *nombre, int largo) {
        campos.push_back({.nombre = QString::fromLatin1(nombre), .largo = largo});
    };
    const auto otro = [&campos](const char *nombre, T tipo) {
        campos.push_back({.nombre = QString::fromLatin1(nombre), .tipo = tipo});
    };
    otro("FECEMISION", T::Fecha);
    texto("PROVEEDOR", 7);
    texto("PEDIDOPROV", 20);
    texto("PAISORIG", 2);
    texto("ORIGENMERC", 2);
    texto("MONEDA", 10);
    texto("TIPOPRECIO", 3);
    texto("BANCO", 3);
    texto("CARTACRED", 20);
    texto("OBLIGACION", 20);
    texto("CONDCOMPRA", 2);
    for (const char *fecha : {"FECEMBEST", "FECEMBREAL", "FECARREST", "FECARRREAL", "FECHAVTO"})
        otro(fecha, T::Fecha);
    texto("DESPACHO", 12);
    texto("ADUANA", 2);
    otro("FECHADESP", T::Fecha);
    texto("EMBARQUE", 20);
    for (const char *nombre : {"CIANAVIERA", "BARCOEMB", "BARCOLLEG", "PUERTOEMB", "PUERTODEST"})
        texto(nombre, 30);
    texto("CONOCTOBL", 20);
    texto("DESPACHANTE", 7);
    texto("FACTURA", 20);
    otro("FECHAFAC", T::Fecha);
    texto("TRANSPORTE", 3);
    texto("ESTADO", 2);
    otro("FECHAEST", T::Fecha);
    texto("OBSERVACION", 100);
    texto("CIASEGURO", 30);
    texto("POLIZA", 20);
    texto("FOLIO", 20);
    texto("CLIENTE", 10); // as wide as the renumbering of customer codes takes it
    texto("PEDIDO", 12);
    otro("COTIZ1", T::Doble);
    otro("COTIZ2", T::Doble);
    texto("AGRUPACION", 1);
    otro("FECHAREC", T::Fecha);
    texto("COMPREC", 12);
    // Stays in the list, at position 46, so that APROBADA() can read it.
    campos.push_back({.nombre = kAprobada, .largo = 8, .auditoria = A::Fuera});
    texto("IMPUTACION", 12);
    texto("CCOSTOS", 12);
    texto("ANEGOCIO", 12);
    return campos;
}

// The approval is stamped only by AprobarDesaprobar: no update writes it.
std::vector<RegistroBase::Columna> columnasOicabeza()
{
    // The flag is changed on the finished columns, so the field list that also serves the schema
    // is left alone.
    std::vector<RegistroBase::Columna> columnas = DescripcionTabla::Columnas(camposOicabeza());
    for (RegistroBase::Columna &c : columnas)
        if (c.nombre == kAprobada)
            c.actualizable = false;
    return columnas;
}

// Every column but the approval, in the table's order.
std::vector<int> ordenDeInsercionOicabeza()
{
    // Holds positions, not names: with the approval at 46 the result runs from 0 to 45 and goes on
    // from 47 to 49.
    std::vector<int> orden;
    const std::vector<Campo> campos = camposOicabeza();
    for (std::size_t i = 0; i < campos.size(); ++i)
        if (campos[i].nombre != kAprobada)
            orden.push_back(static_cast<int>(i));
    return orden;
}

} // namespace

ClsOicabeza::ClsOicabeza()
    : RegistroOrdenImportacion(QStringLiteral("OICABEZA"), QStringLiteral("Orden de Importación"),
                               DescripcionTabla::Compartidas<columnasOicabeza>())
{
    // Built at the first construction and reused by the later ones.
    static const std::vector<int> orden = ordenDeInsercionOicabeza();
    setOrdenDeInsercion(orden);
}

Esquema::Tabla ClsOicabeza::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("OICABEZA"), camposOicabeza(), false);
}

bool ClsOicabeza::Leer(const QString &IDOrden, const QString &IDSecuencia,
                       const QString &IDHistorico, bool MensajeInexistente,
                       const QString &poClausula)
{
    return LeerPorClave({IDOrden, IDSecuencia, IDHistorico}, MensajeInexistente, poClausula);
}

bool ClsOicabeza::Existe(const QString &IDOrden, const QString &IDSecuencia,
                         const QString &IDHistorico, bool MensajeExistente)
{
    return ExistePorClave({IDOrden, IDSecuencia, IDHistorico}, MensajeExistente);
}

// Blank keys are resolved by clavesEfectivas before the condition is built.
bool ClsOicabeza::AprobarDesaprobar(const QString &opcion, const QString &IDOrden,
                                    const QString &IDSecuencia, const QString &IDHistorico)
{
    // The stamp has to be in the list before condicion adds the key values, because SET precedes
    // WHERE in the statement.
    QVariantList valores{RutinasBaseDatos::ValorTexto(
        opcion == QLatin1String("A") ? ConexionActiva()->AppUserLoggin : QString())};
    const QString donde = condicion(clavesEfectivas({IDOrden, IDSecuencia, IDHistorico}), valores);
    return ejecuto(QStringLiteral("UPDATE OICABEZA SET APROBADA = ? WHERE ") + donde, valores,
                   QStringLiteral("Aprobar/Desaprobar Orden de Importación"));
}

// Each step runs only if the one before succeeded, so a failed deletion never reaches the commit.
bool ClsOicabeza::Eliminar(const QString &IDOrden, const QString &IDSecuencia,
                           const QString &IDHistorico)
{
    // The four tables go together or not at all.
    Transaccion transaccion(*ConexionActiva());
    return transaccion.Iniciada() &&
           EliminarEnTransaccionEntera(IDOrden, IDSecuencia, IDHistorico) && transaccion.commit();
}

bool ClsOicabeza::EliminarEnTransaccionEntera(const QString &IDOrden, const QString &IDSecuencia,
                                              const QString &IDHistorico)
{
    // The condition grows with the keys given. Order and version without a sequence yield
    // "ORDENIMP = ? AND HISTORICO = ?", which takes that version in every sequence of the order.
    // Each placeholder is added together with its value to keep the two aligned.
    QString donde = QStringLiteral(" WHERE ORDENIMP = ?");
    QVariantList valores{
        RutinasBaseDatos::ValorTexto(IDOrden.trimmed().isEmpty() ? ORDENIMP() : IDOrden.trimmed())};
    if (!IDSecuencia.trimmed().isEmpty()) {
        donde += QStringLiteral(" AND SECUENCIA = ?");
        valores << RutinasBaseDatos::ValorTexto(IDSecuencia.trimmed());
    }
    if (!IDHistorico.trimmed().isEmpty()) {
        donde += QStringLiteral(" AND HISTORICO = ?");
        valores << RutinasBaseDatos::ValorTexto(IDHistorico.trimmed());
    }
    struct Paso
    {
        const char *tabla;
        const char *titulo;
    };
    // The header comes last, so a failure in a dependent table returns before the header is
    // touched.
    static constexpr Paso pasos[] = {
        {"OIITEMS", "Eliminando Items Orden de Importación"},
        {"OICONT", "Eliminando Contenedores Orden de Importación"},
        {"OIGASTOS", "Eliminando Gastos Orden de Importación"},
        {"OICABEZA", "Eliminando Orden de Importación"},
    };
    // The same condition and values serve the four tables because they share the key columns. The
    // titles go through fromUtf8 for their accented letters.
    for (const Paso &p : pasos)
        if (!ejecuto(ConexionActiva()->DeleteFrom + QLatin1Char(' ') +
                         QString::fromLatin1(p.tabla) + donde,
                     valores, QString::fromUtf8(p.titulo)))
            return false;
    return true;
}

// Clears voucher and date together and leaves the values loaded in the record untouched. The keys
// go to condicion as passed, without clavesEfectivas.
bool ClsOicabeza::AnuloRecepcion(const QString &IDOrden, const QString &IDSecuencia,
                                 const QString &IDHistorico)
{
    QVariantList valores;
    const QString donde = condicion({IDOrden, IDSecuencia, IDHistorico}, valores);
    return ejecuto(QStringLiteral("UPDATE OICABEZA SET COMPREC = NULL, FECHAREC = NULL WHERE ") +
                       donde,
                   valores, QStringLiteral("Actualiza Cabeza Orden Importación"));
}
