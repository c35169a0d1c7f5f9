#include "ClsPditems.h"

#include "ColumnasDocumento.h"
#include "DescripcionTabla.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

#include <utility>

namespace {

using DescripcionTabla::Campo;
using A = RegistroBase::Auditoria;
using T = RegistroBase::Tipo;

// In the order of the audit text: the sizes kind by kind after the packages ordered.
std::vector<Campo> camposPditems()
{
    std::vector<Campo> campos{
        {.nombre = QStringLiteral("TIPO"), .largo = 1, .clave = true},
        {.nombre = QStringLiteral("CLIENTE"), .largo = 7, .clave = true},
        {.nombre = QStringLiteral("NROPED"), .largo = 12, .clave = true},
        {.nombre = QStringLiteral("ITEM"), .largo = 3, .clave = true},
        {.nombre = QStringLiteral("ARTICULO"), .largo = 20},
        {.nombre = QStringLiteral("DESCART"), .largo = 50},
        {.nombre = QStringLiteral("PRESENTA"), .largo = 3},
        {.nombre = QStringLiteral("LISTA"), .largo = 5},
        {.nombre = QStringLiteral("DESCUENTO"), .tipo = T::Simple},
        {.nombre = QStringLiteral("PRECIO"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTPED"), .tipo = T::Doble},
        {.nombre = QStringLiteral("BULTPED"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTPEDT00"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTPEDT01"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTPEDT02"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTPEDT03"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTPEDT04"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTPEDT05"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTPEDT06"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTPEDT07"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTPEDT08"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTPEDT09"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTPEDT10"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTPEDT11"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTPEDT12"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTPEDT13"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTPEDT14"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFRET00"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFRET01"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFRET02"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFRET03"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFRET04"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFRET05"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFRET06"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFRET07"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFRET08"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFRET09"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFRET10"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFRET11"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFRET12"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFRET13"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFRET14"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFACT00"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFACT01"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFACT02"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFACT03"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFACT04"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFACT05"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFACT06"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFACT07"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFACT08"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFACT09"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFACT10"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFACT11"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFACT12"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFACT13"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFACT14"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTARET00"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTARET01"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTARET02"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTARET03"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTARET04"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTARET05"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTARET06"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTARET07"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTARET08"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTARET09"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTARET10"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTARET11"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTARET12"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTARET13"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTARET14"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTREMT00"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTREMT01"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTREMT02"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTREMT03"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTREMT04"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTREMT05"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTREMT06"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTREMT07"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTREMT08"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTREMT09"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTREMT10"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTREMT11"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTREMT12"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTREMT13"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTREMT14"), .tipo = T::Doble, .porTalle = true},
        {.nombre = QStringLiteral("CANTFRE"), .tipo = T::Doble},
        {.nombre = QStringLiteral("BULTFRE"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTFAC"), .tipo = T::Doble},
        {.nombre = QStringLiteral("BULTFAC"), .tipo = T::Doble},
        {.nombre = QStringLiteral("DEPSALIDA"), .largo = 2},
        {.nombre = QStringLiteral("FECRECEP"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("DESPACHO"), .largo = 12},
        {.nombre = QStringLiteral("CUMPLIDO"), .largo = 1, .porDefecto = QStringLiteral("N")},
        {.nombre = QStringLiteral("PARTIDA"), .largo = 12},
        {.nombre = QStringLiteral("FILLER"), .largo = 100},
        {.nombre = QStringLiteral("USRANULACION"), .largo = 8},
        {.nombre = QStringLiteral("FECANULACION"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("CANTREM"), .tipo = T::Doble},
        {.nombre = QStringLiteral("BULTREM"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTARE"), .tipo = T::Doble},
        {.nombre = QStringLiteral("BULTARE"), .tipo = T::Doble},
        {.nombre = QStringLiteral("FECALTA"), .tipo = T::FechaHora, .auditoria = A::Fuera},
        {.nombre = QStringLiteral("USUARIO"), .largo = 8, .auditoria = A::Fuera},
    };
    ColumnasDocumento::Agrego(campos, ColumnasDocumento::RubroYSeccion());
    ColumnasDocumento::Agrego(campos, ColumnasDocumento::GuiaYMovimiento());
    campos.push_back({.nombre = QStringLiteral("NPI"),
                      .largo = 20,
                      .instalacion = QStringLiteral("ZAPU"),
                      .auditoria = A::Fuera});
    return campos;
}

// The table's order, which the insert follows: the sizes size by size after the user.
QStringList ordenDeTablaPditems()
{
    QStringList orden{
        QStringLiteral("TIPO"),         QStringLiteral("CLIENTE"),  QStringLiteral("NROPED"),
        QStringLiteral("ITEM"),         QStringLiteral("ARTICULO"), QStringLiteral("DESCART"),
        QStringLiteral("PRESENTA"),     QStringLiteral("LISTA"),    QStringLiteral("DESCUENTO"),
        QStringLiteral("PRECIO"),       QStringLiteral("CANTPED"),  QStringLiteral("BULTPED"),
        QStringLiteral("CANTFRE"),      QStringLiteral("BULTFRE"),  QStringLiteral("CANTFAC"),
        QStringLiteral("BULTFAC"),      QStringLiteral("CANTREM"),  QStringLiteral("BULTREM"),
        QStringLiteral("CANTARE"),      QStringLiteral("BULTARE"),  QStringLiteral("DEPSALIDA"),
        QStringLiteral("FECRECEP"),     QStringLiteral("DESPACHO"), QStringLiteral("CUMPLIDO"),
        QStringLiteral("PARTIDA"),      QStringLiteral("FILLER"),   QStringLiteral("USRANULACION"),
        QStringLiteral("FECANULACION"), QStringLiteral("FECALTA"),  QStringLiteral("USUARIO")};
    for (int n = 0; n < ClsPditems::kTalles; ++n)
        for (const char *base : {"CANTPEDT", "CANTFRET", "CANTFACT", "CANTARET", "CANTREMT"})
            orden << QString::fromLatin1(base) + QString::number(n).rightJustified(2, u'0');
    orden << QStringLiteral("RUBRO") << QStringLiteral("SECCION") << QStringLiteral("NUMEROGUIA")
          << QStringLiteral("FECHAGUIA") << QStringLiteral("ORIGENGUIA")
          << QStringLiteral("DESTINOGUIA") << QStringLiteral("NROMOVMAT") << QStringLiteral("NPI");
    return orden;
}

// The insert's order as column numbers, worked out once: a run builds a record per item.
const std::vector<int> &ordenInsercionPditems()
{
    static const std::vector<int> orden = DescripcionTabla::Indices(
        DescripcionTabla::Compartidas<camposPditems>()->columnas, ordenDeTablaPditems());
    return orden;
}

} // namespace

ClsPditems::ClsPditems()
    : ClavePedido(QStringLiteral("PDITEMS"), QStringLiteral("Items"),
                  DescripcionTabla::Compartidas<camposPditems>(), Sellos{})
{
    setOrdenDeInsercion(ordenInsercionPditems());
}

Esquema::Tabla ClsPditems::Descripcion()
{
    Esquema::Tabla t = DescripcionTabla::Tabla(QStringLiteral("PDITEMS"), camposPditems(), false,
                                               {{QStringLiteral("ARTICULO")}});
    // Indexed by the key, not constrained by it, as the document's header.
    t.indices.push_back(std::exchange(t.clave, {}));
    // An update stamps its change; the class holds no value of the stamps.
    t.columnas.push_back(Esquema::Texto("USRMOD", 8));
    t.columnas.push_back(Esquema::De("FECMOD", Esquema::Tipo::FechaHora));
    return t;
}

double ClsPditems::deTalle(int primera, int talle) const
{
    return numeroDe(primera + ColumnasDocumento::Talle(talle));
}

void ClsPditems::aTalle(int primera, int talle, double v)
{
    asigno(primera + ColumnasDocumento::Talle(talle), v);
}

QString ClsPditems::Aviso(bool existente, const QStringList & /*claves*/) const
{
    return existente ? QStringLiteral("Item Existente.") : QStringLiteral("Item Inexistente.");
}

bool ClsPditems::Leer(const QString &IDTipo, const QString &IDCliente, const QString &IDNroped,
                      const QString &IDItem, bool MensajeInexistente, const QString &poClausula)
{
    return LeerPorClave({IDTipo, IDCliente, IDNroped, IDItem}, MensajeInexistente, poClausula);
}

bool ClsPditems::Existe(const QString &IDTipo, const QString &IDCliente, const QString &IDNroped,
                        const QString &IDItem, bool MensajeExistente)
{
    return ExistePorClave({IDTipo, IDCliente, IDNroped, IDItem}, MensajeExistente);
}

bool ClsPditems::Eliminar(const QString &IDTipo, const QString &IDCliente, const QString &IDNroped,
                          const QString &IDItem)
{
    if (!IDItem.trimmed().isEmpty())
        return EliminarPorClave({IDTipo, IDCliente, IDNroped, IDItem});
    const QStringList claves = clavesEfectivas({IDTipo, IDCliente, IDNroped, QStringLiteral("-")});
    QVariantList valores;
    for (int k = 0; k < 3; ++k)
        valores << RutinasBaseDatos::ValorTexto(claves.value(k));
    // A document may have no items at all.
    return ejecuto(ConexionActiva()->DeleteFrom +
                       QStringLiteral(" PDITEMS WHERE TIPO = ? AND CLIENTE = ? AND NROPED = ?"),
                   valores, Titulo(Operacion::Eliminar));
}
