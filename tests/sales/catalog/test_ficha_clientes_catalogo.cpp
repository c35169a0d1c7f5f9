/*
 * Checks which customers of a company FichaClientes copies to the catalog, in what order and with
 * which seller links, and that a refused statement changes nothing. The company and the catalog
 * both have tables named CLIENTES and CLTEVEND: ejecuto writes the company's, while filas reads
 * the catalog's. Each run replaces the rows of the one before, so the tests can repeat it on one
 * catalog.
 */
#include "AjustesCatalogo.h"
#include "ArchivosCatalogo.h"
#include "ConexionQueFalla.h"
#include "EmpresaDePrueba.h"
#include "EsquemaCatalogo.h"
#include "FilasDeCatalogo.h"
#include "GeneracionCatalogo.h"

#include <gtest/gtest.h>

namespace {

// The customers of a company as the companion's users and the sellers' customers reach the
// catalog, on each engine of the company.
class FichaClientesCatalogo : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        ASSERT_EQ(EsquemaCatalogo::CreoCatalogoVacio(base->carpeta()), QString());
        ArchivosCatalogo::PreparoConexion(catalogo, base->carpeta(), {}, {}, {});
        struct Cliente
        {
            const char *numero, *razon, *categoria, *clave, *vendedor, *baja;
        };
        // Customers 1 and 3 go in by their own key. Customer 3 is linked to seller 01 in CLTEVEND,
        // which brings in 2 and 4, served by that seller; the blank key of 2 does not count as
        // one. Customer 5 stays out because seller 02 is linked just to 6, which is disabled, and
        // 7 because it has no name.
        const Cliente clientes[] = {
            {"1", "Almacén Uno", "C", "1234", "02", nullptr},
            {"2", "Clave en blanco", "C", "   ", "01", nullptr},
            {"3", "Vendedor Tres", "V", "5678", "01", nullptr},
            {"4", "Cliente del 01", "C", nullptr, "01", nullptr},
            {"5", "Cliente del 02", "C", nullptr, "02", nullptr},
            {"6", "Distribuidor de baja", "D", "9999", "02", "2026-01-01"},
            {"7", nullptr, "C", "1111", "01", nullptr},
        };
        const auto texto = [](const char *t) {
            return t ? QStringLiteral("'%1'").arg(QString::fromUtf8(t)) : QStringLiteral("NULL");
        };
        for (const Cliente &c : clientes)
            ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC, CATEGORIA, "
                                   "CLAVEPERSONAL, VENDEDOR, LISTAPREC, DESCUENTO, FECINHAB) "
                                   "VALUES (%1, %2, %3, %4, %5, '01', 7.5, %6)")
                        .arg(texto(c.numero), texto(c.razon), texto(c.categoria),
                             texto(c.clave), texto(c.vendedor), texto(c.baja)));
        // Customer 1 has two addresses so that the type matters: the catalog takes the 'PD' one.
        ejecuto(QStringLiteral("INSERT INTO EMAILSCLTE (CLIENTE, TIPO, EMAIL) VALUES "
                               "('1', 'PD', 'uno@ejemplo.com'), ('1', 'CO', 'otro@ejemplo.com')"));
        ejecuto(QStringLiteral("INSERT INTO CLTEVEND (CLIENTE, VENDEDOR) VALUES ('3', '01'), "
                               "('6', '02')"));
    }
    QString filas(const QString &consulta) { return FilasDeCatalogo(catalogo, consulta); }
    QString contenido()
    {
        return filas(QStringLiteral("SELECT NUMERO, RAZONSOCIAL, LISTA, BONIFICACION, VENDEDOR, "
                                    "CLAVEPERSONAL, CATEGORIA, EMAIL FROM CLIENTES ORDER BY "
                                    "ROWID")) +
               QLatin1Char('#') +
               filas(QStringLiteral("SELECT CLIENTE, VENDEDOR FROM CLTEVEND ORDER BY ROWID"));
    }

    // The company's connection is opened by SetUp.
    GeneracionCatalogo generacion() { return {Gestion(), catalogo, {}}; }

    clsConexion catalogo;
};

TEST_P(FichaClientesCatalogo, UsersAndTheCustomersTheirSellersServeAreWrittenWithTheirLinks)
{
    AjustesCatalogo ajustes;
    ASSERT_TRUE(generacion().FichaClientes(true, ajustes));
    // Those with a key come first and the sellers' customers after them, hence 1, 3, 2, 4. After
    // '#' comes the one link written; that of customer 6 is dropped with its customer.
    EXPECT_EQ(contenido(),
              QStringLiteral("1|Almacén Uno|01|7.5|02|1234|C|uno@ejemplo.com;"
                             "3|Vendedor Tres|01|7.5|01|5678|V|;"
                             "2|Clave en blanco|01|7.5|01||C|;"
                             "4|Cliente del 01|01|7.5|01||C|#3|01"));
    EXPECT_EQ(ajustes.filasClientes, 4);

    // The first argument decides whether the customer's discount goes along: 7.5 above with true,
    // 0 here with false.
    ASSERT_TRUE(generacion().FichaClientes(false, ajustes));
    EXPECT_EQ(filas(QStringLiteral("SELECT DISTINCT BONIFICACION FROM CLIENTES")),
              QStringLiteral("0"));
    EXPECT_EQ(ajustes.filasClientes, 4) << "the rows of the first run were replaced";
}

TEST_P(FichaClientesCatalogo, ARefusedInsertLeavesTheCustomersAndLinksAsBefore)
{
    AjustesCatalogo ajustes;
    ASSERT_TRUE(generacion().FichaClientes(true, ajustes));
    const QString antes = contenido();
    ejecuto(QStringLiteral("UPDATE CLIENTES SET RAZONSOC = 'Cambiado'"));
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        AjustesCatalogo otros;
        otros.filasClientes = -1;
        bool fallo = false;
        bool resultado = false;
        {
            const ConexionQueFalla falla(catalogo, n);
            // Run with false after a first run with true, and with the names changed, so any row
            // rewritten by a refused run would differ from antes.
            resultado = generacion().FichaClientes(false, otros);
            fallo = falla.fallo();
        }
        if (!fallo) {
            EXPECT_TRUE(resultado);
            break;
        }
        EXPECT_FALSE(resultado);
        EXPECT_EQ(otros.filasClientes, -1);
        EXPECT_EQ(contenido(), antes);
    }
    EXPECT_NE(contenido(), antes);
}

TMOX_MOTORES_DE_PRUEBA(FichaClientesCatalogo);

} // namespace
