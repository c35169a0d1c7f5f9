#include "ClsItcabeza.h"

#include "ColumnasDocumento.h"
#include "DescripcionTabla.h"

namespace {

using DescripcionTabla::Campo;
using A = RegistroBase::Auditoria;
using T = RegistroBase::Tipo;

// In the order of the audit text; the insert names them in the table's.
std::vector<Campo> camposItcabeza()
{
    std::vector<Campo> campos{
        {.nombre = QStringLiteral("FECEMISION"), .tipo = T::Fecha, .clave = true},
        {.nombre = QStringLiteral("CODMOV"), .largo = 2, .clave = true},
        {.nombre = QStringLiteral("NROCOMP"), .largo = 12, .clave = true},
        {.nombre = QStringLiteral("LETRA"), .largo = 1, .clave = true},
        {.nombre = QStringLiteral("CLIENTE"), .largo = 7},
        {.nombre = QStringLiteral("VENDEDOR"), .largo = 3},
        {.nombre = QStringLiteral("TRANSPORTE"), .largo = 3},
        {.nombre = QStringLiteral("FECVENC"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("CONDVENTA"), .largo = 3},
        {.nombre = QStringLiteral("ACTUALIZA"), .tipo = T::Simple},
        {.nombre = QStringLiteral("BONIFICA"), .tipo = T::Simple},
        {.nombre = QStringLiteral("RECFINAN"), .tipo = T::Simple},
        {.nombre = QStringLiteral("NROREF"), .largo = 8},
        {.nombre = QStringLiteral("COMENTARIO"), .largo = 60},
        {.nombre = QStringLiteral("ORDENIMP"), .largo = 20},
        {.nombre = QStringLiteral("APLICADO"), .largo = 12},
        {.nombre = QStringLiteral("COTIZACION"), .tipo = T::Doble},
        {.nombre = QStringLiteral("NROORDPRO"), .largo = 12},
        {.nombre = QStringLiteral("NROPEDIDO"), .largo = 12},
        {.nombre = QStringLiteral("NROREMITO"), .largo = 12},
        {.nombre = QStringLiteral("PEDREM"), .largo = 1},
        {.nombre = QStringLiteral("USUARIO"), .largo = 8},
        {.nombre = QStringLiteral("OPERACION"), .largo = 3},
        {.nombre = QStringLiteral("MONEDAORIG"), .largo = 1, .porDefecto = QStringLiteral("L")},
        {.nombre = QStringLiteral("MONEDAIMP"), .largo = 1, .porDefecto = QStringLiteral("L")},
        {.nombre = QStringLiteral("LEYENDA"), .largo = 40},
        {.nombre = QStringLiteral("NROCOMPROV"), .largo = 12},
        {.nombre = QStringLiteral("CUENTA"), .largo = 12},
        {.nombre = QStringLiteral("CCOSTOS"), .largo = 12},
        {.nombre = QStringLiteral("ANEGOCIO"), .largo = 12},
        {.nombre = QStringLiteral("FECTRANS"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("FECANULACION"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("FECEMIORIG"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("CODMOVORIG"), .largo = 2},
        {.nombre = QStringLiteral("NROCOMORIG"), .largo = 12},
        {.nombre = QStringLiteral("LETRAORIG"), .largo = 1},
        {.nombre = QStringLiteral("FILLER"), .largo = 20},
        {.nombre = QStringLiteral("RAZONSOC"), .largo = 40},
    };
    ColumnasDocumento::Agrego(campos, ColumnasDocumento::DomicilioParte());
    ColumnasDocumento::Agrego(
        campos,
        {
            {.nombre = QStringLiteral("FECHACONTROL"),
             .tipo = T::Fecha,
             .instalacion = QStringLiteral("DAST"),
             .siempreEnActualizacion = false},
            {.nombre = QStringLiteral("NOMBRE"),
             .largo = 40,
             .instalacion = QStringLiteral("DEZU"),
             .siempreEnActualizacion = false},
            {.nombre = QStringLiteral("DOCUMENTO"),
             .largo = 20,
             .instalacion = QStringLiteral("DEZU"),
             .siempreEnActualizacion = false},
            {.nombre = QStringLiteral("CHASIS"),
             .largo = 30,
             .instalacion = QStringLiteral("DEZU"),
             .siempreEnActualizacion = false},
            {.nombre = QStringLiteral("SEMI"),
             .largo = 30,
             .instalacion = QStringLiteral("DEZU"),
             .siempreEnActualizacion = false},
            {.nombre = QStringLiteral("NROMOVMAT"),
             .largo = 20,
             .instalacion = QStringLiteral("GISP"),
             .siempreEnActualizacion = false},
            {.nombre = QStringLiteral("XMLFILE"),
             .largo = 100,
             .instalacion = QStringLiteral("GISP"),
             .siempreEnActualizacion = false,
             .auditoria = A::Fuera},
            {.nombre = QStringLiteral("FECALTA"), .tipo = T::FechaHora, .auditoria = A::Fuera},
            {.nombre = QStringLiteral("FECMOD"), .tipo = T::FechaHora, .auditoria = A::Fuera},
            {.nombre = QStringLiteral("USRMOD"), .largo = 8, .auditoria = A::Fuera},

        });
    return campos;
}

constexpr int kComentario = 13;

// Described once, with the insert's order (the table's): a posting builds one per voucher.
const std::vector<RegistroBase::Columna> &columnasItcabeza()
{
    static const std::vector<RegistroBase::Columna> columnas =
        DescripcionTabla::Columnas(camposItcabeza());
    return columnas;
}

const std::vector<int> &ordenInsercionItcabeza()
{
    static const std::vector<int> orden = DescripcionTabla::Indices(
        columnasItcabeza(),
        {QStringLiteral("FECEMISION"),   QStringLiteral("CODMOV"),     QStringLiteral("NROCOMP"),
         QStringLiteral("LETRA"),        QStringLiteral("CLIENTE"),    QStringLiteral("VENDEDOR"),
         QStringLiteral("TRANSPORTE"),   QStringLiteral("FECVENC"),    QStringLiteral("CONDVENTA"),
         QStringLiteral("ACTUALIZA"),    QStringLiteral("BONIFICA"),   QStringLiteral("RECFINAN"),
         QStringLiteral("NROREF"),       QStringLiteral("COMENTARIO"), QStringLiteral("APLICADO"),
         QStringLiteral("COTIZACION"),   QStringLiteral("NROORDPRO"),  QStringLiteral("NROPEDIDO"),
         QStringLiteral("NROREMITO"),    QStringLiteral("PEDREM"),     QStringLiteral("FECALTA"),
         QStringLiteral("USUARIO"),      QStringLiteral("FECMOD"),     QStringLiteral("USRMOD"),
         QStringLiteral("OPERACION"),    QStringLiteral("MONEDAORIG"), QStringLiteral("MONEDAIMP"),
         QStringLiteral("LEYENDA"),      QStringLiteral("NROCOMPROV"), QStringLiteral("CUENTA"),
         QStringLiteral("CCOSTOS"),      QStringLiteral("ANEGOCIO"),   QStringLiteral("FECTRANS"),
         QStringLiteral("FECANULACION"), QStringLiteral("FECEMIORIG"), QStringLiteral("CODMOVORIG"),
         QStringLiteral("NROCOMORIG"),   QStringLiteral("LETRAORIG"),  QStringLiteral("ORDENIMP"),
         QStringLiteral("FILLER"),       QStringLiteral("RAZONSOC"),   QStringLiteral("DIRECCION"),
         QStringLiteral("LOCALIDAD"),    QStringLiteral("CODPOSTAL"),  QStringLiteral("PROVINCIA"),
         QStringLiteral("PAIS"),         QStringLiteral("CUIT"),       QStringLiteral("IGRBRT"),
         QStringLiteral("FECHACONTROL"), QStringLiteral("NOMBRE"),     QStringLiteral("DOCUMENTO"),
         QStringLiteral("CHASIS"),       QStringLiteral("SEMI"),       QStringLiteral("NROMOVMAT"),
         QStringLiteral("XMLFILE")});
    return orden;
}

} // namespace

ClsItcabeza::ClsItcabeza()
    : ClaveComprobanteStock(QStringLiteral("ITCABEZA"), QStringLiteral("Cabeza Items"),
                            DescripcionTabla::Compartidas<columnasItcabeza>(), Sellos{})
{
    setOrdenDeInsercion(ordenInsercionItcabeza());
}

Esquema::Tabla ClsItcabeza::Descripcion()
{
    // The accounting export marks the vouchers whose entry it generated.
    Esquema::Tabla t = DescripcionTabla::Tabla(QStringLiteral("ITCABEZA"), camposItcabeza(), false);
    t.columnas.push_back(Esquema::Texto("GENERADO", 1));
    return t;
}

QString ClsItcabeza::Aviso(bool existente, const QStringList &claves) const
{
    return QStringLiteral("Itcabeza ") + TextoDeClave(claves) +
           (existente ? QStringLiteral(" Existente.") : QStringLiteral(" Inexistente."));
}

QString ClsItcabeza::Titulo(Operacion operacion) const
{
    return m_soloComentario ? QStringLiteral("Actualizando Comentario")
                            : RegistroBase::Titulo(operacion);
}

bool ClsItcabeza::EscriboEnActualizacion(int columna) const
{
    if (m_soloComentario)
        return columna == kComentario;
    return RegistroBase::EscriboEnActualizacion(columna);
}

bool ClsItcabeza::Leer(const QDate &IDFecemision, const QString &IDCodmov, const QString &IDNrocomp,
                       const QString &IDLetra, bool MensajeInexistente, const QString &poClausula)
{
    return LeerPorClave({IDFecemision.toString(Qt::ISODate), IDCodmov, IDNrocomp, IDLetra},
                        MensajeInexistente, poClausula);
}

bool ClsItcabeza::Existe(const QDate &IDFecemision, const QString &IDCodmov,
                         const QString &IDNrocomp, const QString &IDLetra, bool MensajeExistente)
{
    return ExistePorClave({IDFecemision.toString(Qt::ISODate), IDCodmov, IDNrocomp, IDLetra},
                          MensajeExistente);
}

bool ClsItcabeza::Eliminar(const QDate &IDFecemision, const QString &IDCodmov,
                           const QString &IDNrocomp, const QString &IDLetra)
{
    return EliminarPorClave({IDFecemision.toString(Qt::ISODate), IDCodmov, IDNrocomp, IDLetra});
}

bool ClsItcabeza::ActualizarComentario()
{
    m_soloComentario = true;
    const bool grabado = Grabar(QStringLiteral("U"));
    m_soloComentario = false;
    return grabado;
}
