// The supplier's and the article's tables as each folder describes them: a company database
// takes each column as the first folder that registers it describes it, and the programs
// register their folders in different orders, so every folder that names a column of these
// tables must give it the same type and width.

#include "Esquema.h"
#include "Renumeracion.h"
#include "TablasComunes.h"
#include "TablasConsulta.h"
#include "TablasDialogos.h"
#include "TablasRegistros.h"
#include "TablasSeguridad.h"

#include <QMap>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Table.column: the folder that described it first, with its type and width.
struct Vista
{
    const char *carpeta;
    Esquema::Tipo tipo;
    int largo;
};

// Registers each folder alone and compares every column of `tablas` it names with the first
// folder that named it; how many were compared.
int ComparoCarpetas(const QStringList &tablas, QMap<QString, Vista> &vistas)
{
    const std::pair<const char *, std::function<void()>> carpetas[] = {
        {"records", [] { TablasRegistros::Registro(); }},
        {"common", [] { TablasComunes::Registro(); }},
        {"security", [] { TablasSeguridad::Registro(); }},
        {"ui/lookup", [] { TablasConsulta::Registro(); }},
        {"ui/dialogs", [] { TablasDialogos::Registro(); }},
        {"settings/renumbering", [] { Renumeracion::RegistroTablas(); }}};
    auto &descripcion = const_cast<std::vector<Esquema::Tabla> &>(Esquema::Tablas());
    const std::vector<Esquema::Tabla> delPrograma = descripcion;
    int comparadas = 0;
    for (const auto &[carpeta, registro] : carpetas) {
        descripcion.clear();
        registro();
        for (const Esquema::Tabla &t : Esquema::Tablas()) {
            if (!tablas.contains(t.nombre.toUpper()))
                continue;
            for (const Esquema::Columna &c : t.columnas) {
                const QString nombre = t.nombre.toUpper() + QLatin1Char('.') + c.nombre.toUpper();
                const auto ya = vistas.constFind(nombre);
                if (ya == vistas.constEnd()) {
                    vistas.insert(nombre, {carpeta, c.tipo, c.largo});
                    continue;
                }
                ++comparadas;
                EXPECT_TRUE(ya->tipo == c.tipo && ya->largo == c.largo)
                    << nombre.toStdString() << ": " << ya->carpeta << " " << ya->largo << ", "
                    << carpeta << " " << c.largo;
            }
        }
    }
    descripcion = delPrograma;
    return comparadas;
}

TEST(EsquemaCompartido, CadaCarpetaDaLasMismasColumnasALasTablasDelProveedor)
{
    QMap<QString, Vista> vistas;
    const int comparadas = ComparoCarpetas(
        {QStringLiteral("PROVEEDO"), QStringLiteral("EMAILSPROV"), QStringLiteral("PROVPARSOC"),
         QStringLiteral("PROVPERCEP"), QStringLiteral("CTAPROCOMP"), QStringLiteral("CTAPRO"),
         QStringLiteral("CTAPROTASAS"), QStringLiteral("CTAPROPERCEP"), QStringLiteral("IMPUTAC"),
         QStringLiteral("RETENCIO"), QStringLiteral("OPCABEZA"), QStringLiteral("OCCABEZA"),
         QStringLiteral("OIITEMS")},
        vistas);
    EXPECT_GT(comparadas, 40) << "the folders describe these tables in several places";
    EXPECT_EQ(vistas.value(QStringLiteral("PROVPARSOC.INTEGRANTE")).largo, 7);
    EXPECT_TRUE(vistas.contains(QStringLiteral("RETENCIO.INTEGRANTE")));
}

// The article's record keeps the widths it was given: the equivalence and the Mercosur code 20,
// the brand 4, the origin 3, wider than the codes they hold, so that no stored value is cut.
TEST(EsquemaCompartido, CadaCarpetaDaLasMismasColumnasAlArticulo)
{
    QMap<QString, Vista> vistas;
    EXPECT_GT(ComparoCarpetas({QStringLiteral("ARTICULO")}, vistas), 10);
    const std::pair<const char *, int> largos[] = {
        {"EQUIVALENC", 20}, {"MARCA", 4}, {"ORIGEN", 3}, {"NOMMERCOSUR", 20}};
    for (const auto &[columna, largo] : largos)
        EXPECT_EQ(vistas.value(QStringLiteral("ARTICULO.") + QLatin1String(columna)).largo, largo)
            << columna;
}

// The purchase orders are read by the records, the stock, the accounting and the dialogs:
// each gives the columns as the order's record describes them, the delivery place 40 wide as
// the program's conversion left it, and the key of the order and of its items.
TEST(EsquemaCompartido, CadaCarpetaDaLasMismasColumnasALasOrdenesDeCompra)
{
    QMap<QString, Vista> vistas;
    EXPECT_GT(ComparoCarpetas({QStringLiteral("OCCABEZA"), QStringLiteral("OCITEMS")}, vistas), 40);
    EXPECT_EQ(vistas.value(QStringLiteral("OCCABEZA.ENTREGA")).largo, 40);
    EXPECT_TRUE(vistas.value(QStringLiteral("OCITEMS.DESCUENTO")).tipo == Esquema::Tipo::Simple);
    EXPECT_TRUE(vistas.contains(QStringLiteral("OCITEMS.CANTRECT14")));
    const Esquema::Tabla *cabeza = Esquema::Busco(QStringLiteral("OCCABEZA"));
    const Esquema::Tabla *items = Esquema::Busco(QStringLiteral("OCITEMS"));
    ASSERT_NE(cabeza, nullptr);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(cabeza->clave, QStringList({QStringLiteral("PROVEEDOR"), QStringLiteral("NUMERO")}));
    EXPECT_EQ(items->clave, QStringList({QStringLiteral("PROVEEDOR"), QStringLiteral("NUMERO"),
                                         QStringLiteral("ITEM")}));
}

// The four tables of an import order are described by their records, and the renumbering
// names the codes they keep (customer, suppliers, article): each as the records give it, and
// each table keyed by its version and line.
TEST(EsquemaCompartido, CadaCarpetaDaLasMismasColumnasALasOrdenesDeImportacion)
{
    QMap<QString, Vista> vistas;
    EXPECT_GE(ComparoCarpetas({QStringLiteral("OICABEZA"), QStringLiteral("OIITEMS"),
                               QStringLiteral("OIGASTOS"), QStringLiteral("OICONT")},
                              vistas),
              5);
    const QStringList version{QStringLiteral("ORDENIMP"), QStringLiteral("SECUENCIA"),
                              QStringLiteral("HISTORICO")};
    const QStringList linea = version + QStringList{QStringLiteral("ITEM")};
    struct Caso
    {
        const char *tabla;
        std::size_t columnas;
        QStringList clave;
    };
    for (const Caso &k : {Caso{"OICABEZA", 50, version}, Caso{"OIITEMS", 72, linea},
                          Caso{"OIGASTOS", 15, linea}, Caso{"OICONT", 7, linea}}) {
        const Esquema::Tabla *t = Esquema::Busco(QString::fromLatin1(k.tabla));
        ASSERT_NE(t, nullptr) << k.tabla;
        EXPECT_EQ(t->columnas.size(), k.columnas) << k.tabla;
        EXPECT_EQ(t->clave, k.clave) << k.tabla;
    }
}

} // namespace
