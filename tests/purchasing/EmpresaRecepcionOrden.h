/*
 * Runs import receptions against a prepared company and reads back what they wrote. SetUp saves
 * the global company data and user profile, changes them and inserts the company's rows; a test
 * then adds purchase-order lines, posts a session and compares table contents as text. TearDown
 * puts both saved globals back before the base fixture closes.
 */
#pragma once

// The import-reception company of RecepcionOrdenDePrueba.h as a test fixture, with the helpers
// its tests share: the posting with its pending row, what a posting writes table by table, and
// purchase-order lines of supplier 0000030.

#include "ComprobantePendiente.h"
#include "EmpresaAuditada.h"
#include "GrabacionRecepcionOrden.h"
#include "PerfilUsuario.h"
#include "PosteoDocumento.h"
#include "RecepcionOrdenDePrueba.h"

#include <gtest/gtest.h>

namespace PruebasRecepcionOrden {

namespace RI = RecepcionImportacion;

inline const QString kOrden = QStringLiteral("00000001");

class EmpresaRecepcionOrden : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A return inside the base SetUp ends only that function, so a skip or fatal failure there
        // has to be checked before this one touches the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Both copies are taken before the first change below, since TearDown restores from them.
        m_guardados = DatosGenerales;
        m_perfil = PerfilUsuario;
        PerfilUsuario = QStringLiteral("COMPRAS");
        DatosGenerales.NMOD.clear();
        DatosGenerales.PAIS.clear();
        DecimalesRecepcionOrden();
        ConexionGestion->AppUserLoggin = QStringLiteral("COMPRAS");
        for (const QString &fila : FilasEmpresaRecepcionOrden())
            ejecuto(fila);
    }
    void TearDown() override
    {
        DatosGenerales = m_guardados;
        PerfilUsuario = m_perfil;
        EmpresaAuditada::TearDown();
    }

    // Posts in two steps sharing one pending row: Numero is given the callback that builds the row
    // from the session, then Registro receives the same object to finish the posting. A failed
    // numbering is reported by EXPECT_TRUE but does not stop the call, so Registro still runs and
    // its result is returned.
    PosteoDocumento::Fin posteo(const RI::SesionRecepcionOrden &s)
    {
        ComprobantePendiente pendiente(ComprobantePendiente::RecepcionImportacion);
        EXPECT_TRUE(PosteoDocumento::Numero(
            pendiente, [] { return true; }, [&] { return RI::Pendiente(s, QStringLiteral("I")); },
            QStringLiteral("T")));
        return RI::Registro(s, &pendiente, QStringLiteral("T"));
    }
    int cuento(const QString &consulta) { return CuentaDe(*ConexionGestion, consulta); }
    int pendientes()
    {
        return cuento(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES WHERE ORIGEN = 'RI'"));
    }
    // Joins the rows with semicolons, so rows "P1 250" and "P2 100" read "P1 250;P2 100"; the
    // ORDER BY in the queries keeps that text comparable.
    QString filas(const char *consulta) { return columna(QLatin1String(consulta)).join(u';'); }
    // What a posting writes, table by table.
    QStringList escrito()
    {
        // Each table keeps a fixed position in the list, so lists taken before and after a posting
        // can be compared whole. Quantities are scaled to integer hundredths, 2.5 reading as 250,
        // to keep floating-point formatting out of the text. COALESCE is needed because
        // concatenating a null would make the whole row null.
        return {filas("SELECT CODMOV || NROCOMP || LETRA FROM ITCABEZA ORDER BY NROCOMP"),
                filas("SELECT ITEM || ' ' || ARTICULO FROM ITITEMS ORDER BY NROCOMP, ITEM"),
                filas("SELECT ARTICULO || ' ' || CAST(ROUND(UNIDADES * 100) AS INTEGER) FROM STOCK "
                      "ORDER BY ARTICULO, PARTIDA"),
                filas("SELECT ARTICULO || ' ' || PARTIDA FROM DESPACHO ORDER BY ARTICULO"),
                filas("SELECT ITEM || ' ' || CAST(ROUND(CANTREC * 100) AS INTEGER) FROM OIITEMS "
                      "ORDER BY ORDENIMP, ITEM"),
                filas("SELECT NUMERO || ' ' || CAST(ROUND(BULTREC * 100) AS INTEGER) FROM OCITEMS "
                      "ORDER BY NUMERO, ITEM"),
                filas("SELECT NUMERO || ' ' || COALESCE(POSICIONARAN, '') || ' ' || "
                      "CAST(ROUND(COALESCE(FOB, 0) * 100) AS INTEGER) || ' ' || "
                      "CAST(ROUND(COALESCE(PPPML, 0) * 100) AS INTEGER) FROM ARTICULO ORDER BY "
                      "NUMERO"),
                filas("SELECT ORDENIMP || ' ' || COALESCE(COMPREC, '-') || ' ' || "
                      "COALESCE(DESPACHO, '-') FROM OICABEZA ORDER BY ORDENIMP"),
                filas("SELECT CLAVE FROM AUDITA WHERE MENU = 'IR' ORDER BY CLAVE"),
                filas("SELECT ARTICULO || ' ' || NUMERO || ' ' || PROVEEDOR FROM NROSERIE ORDER BY "
                      "NUMERO")};
    }
    // A purchase-order line of supplier 0000030: number, item, packages and units ordered and
    // received, fulfilled mark.
    void lineaCompra(const char *numero, const char *item, double bultos, double cantidad,
                     double bultosRecibidos = 0, double recibida = 0, const char *cumplido = "N")
    {
        // The first arg call fills %1 and %2 together and each later one takes the lowest marker
        // left, so the chain must follow the column order. Number 00000005, item 001, 10 packages
        // and 120 units end as '00000005','001','P1',10,120,0,0,'N'.
        ejecuto(QStringLiteral("INSERT INTO OCITEMS (PROVEEDOR,NUMERO,ITEM,ARTICULO,BULTPED,"
                               "CANTPED,BULTREC,CANTREC,CUMPLIDO) VALUES ('0000030','%1','%2',"
                               "'P1',%3,%4,%5,%6,'%7')")
                    .arg(QLatin1String(numero), QLatin1String(item))
                    .arg(bultos)
                    .arg(cantidad)
                    .arg(bultosRecibidos)
                    .arg(recibida)
                    .arg(QLatin1String(cumplido)));
    }

private:
    // The global variable has the same name as its type and hides it, so the struct keyword is
    // required here.
    struct DatosGenerales m_guardados;
    QString m_perfil;
};

} // namespace PruebasRecepcionOrden
