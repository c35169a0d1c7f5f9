// The supplier lookup on each engine: its list and range (under KEMA only the suppliers up to
// the user's level), the supplier handed back, the function keys' first action, and the
// account vouchers and values delivered to the supplier shown.

#include "ConsultaProveedores.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "FilasDePrueba.h"
#include "PerfilUsuario.h"
#include "Recordset.h"

#include <gtest/gtest.h>

namespace {

class ConsultasProveedores : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_perfil = PerfilUsuario;
        m_instalacion = DatosGenerales.NMOD;
        for (const char *s :
             {"INSERT INTO PROVEEDO (NUMERO,RAZONSOC,AUXILIAR1) VALUES ('0000010','Diez','1')",
              "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,AUXILIAR1) VALUES ('0000020','Veinte',"
              "'5X')",
              "INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000030','Treinta')",
              "INSERT INTO PROVEEDO (NUMERO,RAZONSOC,AUXILIAR1) VALUES ('0000040','Cuarenta',"
              "'7')",
              "INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('O''BRIEN','Irlanda')"})
            ejecuto(QString::fromLatin1(s));
    }
    void TearDown() override
    {
        PerfilUsuario = m_perfil;
        DatosGenerales.NMOD = m_instalacion;
        EmpresaDePrueba::TearDown();
    }
    // The suppliers a where part lets through, in code order.
    QStringList listados(const ConsultaProveedores::Parte &p)
    {
        QStringList v;
        for (Recordset rst = LecturaDe(*ConexionGestion,
                                       QStringLiteral("SELECT NUMERO FROM PROVEEDO") + p.where +
                                           QStringLiteral(" ORDER BY NUMERO"),
                                       p.valores);
             !rst.Eof(); rst.MoveNext())
            v << rst.Fields(0).toString().trimmed();
        return v;
    }
    QString m_perfil;
    QString m_instalacion;
};

TEST_P(ConsultasProveedores, UnderKemaTheListAndTheRangeHideTheSuppliersAboveTheUsersLevel)
{
    struct Caso
    {
        const char *instalacion;
        const char *nivel; // the profile's ninth character
        const char *desde;
        const char *hasta;
        QStringList esperados;
    };
    const Caso casos[] = {
        {"", "0", "", "", {"0000010", "0000020", "0000030", "0000040", "O'BRIEN"}},
        // "5X" is level 5; no level is level 0.
        {"KEMA", "5", "", "", {"0000010", "0000020", "0000030", "O'BRIEN"}},
        {"KEMA", "0", "", "", {"0000030", "O'BRIEN"}},
        {"KEMA", " ", "", "", {"0000030", "O'BRIEN"}},
        {"KEMA", "9", "0000020", "", {"0000020", "0000030", "0000040", "O'BRIEN"}},
        {"KEMA", "5", "0000020", "00000", {"0000020", "0000030"}},
        {"", "0", "O'B", "", {"O'BRIEN"}},
        // A bound is only text: from "'" up to every code beginning with 0000020.
        {"", "0", "' OR '1'='1", "0000020", {"0000010", "0000020"}},
    };
    for (const Caso &c : casos) {
        DatosGenerales.NMOD = QString::fromLatin1(c.instalacion);
        PerfilUsuario = QStringLiteral("USUARIO ") + QLatin1String(c.nivel);
        const QString desde = QString::fromLatin1(c.desde);
        const QString hasta = QString::fromLatin1(c.hasta);
        const auto parte = desde.isEmpty() && hasta.isEmpty()
                               ? ConsultaProveedores::WhereProveedores()
                               : ConsultaProveedores::WhereRango(desde, hasta);
        EXPECT_EQ(listados(parte), c.esperados)
            << c.instalacion << " level '" << c.nivel << "' " << c.desde << ".." << c.hasta;
    }
    EXPECT_TRUE(finales.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(ConsultasProveedores);

} // namespace
