// The two checks of the coded table at company opening: the warning for a table without the
// general-data rows, and the move of the logical-printer rows to two-character codes, on
// SQLite and on PostgreSQL.

#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "ControlesApertura.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "Recordset.h"

#include <gtest/gtest.h>

#include <QPair>

#include <algorithm>

namespace {

using Fila = QPair<QString, QString>;
using Filas = QList<Fila>;

// The family's header row: "LPTS" followed by nine zeros, so it sorts ahead of the printer rows,
// whose keys here begin with "LPTS1".
const QString kCabecera = QStringLiteral("LPTS000000000");

// The key length stands at positions 21 and 22, after a name padded to 20. "02" marks the old
// layout, which is due for conversion, and "03" the new one.
QString cabecera(const char *largo)
{
    return QStringLiteral("IMPRESORAS").leftJustified(20) + QString::fromLatin1(largo);
}

// Writes printer rows in either layout and reads the family back, so that a test can compare the
// table before and after the conversion.
class ControlesApertura : public EmpresaDePrueba
{
protected:
    void fila(const QString &clave, const QString &funcion)
    {
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                ConexionGestion->Comillas(clave) + QLatin1Char(',') +
                ConexionGestion->Comillas(funcion) + QLatin1Char(')'));
    }
    void filas(const Filas &lista)
    {
        for (const Fila &f : lista)
            fila(f.first, f.second);
    }
    // Every logical-printer row and the family's header, in key order, as stored.
    Filas impresoras()
    {
        // Both columns are trimmed, so the comparison does not depend on trailing blanks. The
        // blank inside a converted key, as in "LPTS17 0", is kept.
        Filas leidas;
        for (Recordset rst = filasTablas(QStringLiteral("LPTS"), QStringLiteral("CLAVE,FUNCION"));
             !rst.Eof(); rst.MoveNext())
            leidas.append({rst.Texto(QStringLiteral("CLAVE")).trimmed(),
                           rst.Texto(QStringLiteral("FUNCION")).trimmed()});
        return leidas;
    }
};

// The conversion puts a blank before the last character of a seven-character key: "LPTS170"
// becomes "LPTS17 0". The row's text moves unchanged, and the header goes from 02 to 03, which is
// what makes the second run do nothing.
TEST_P(ControlesApertura, LasClavesDeSieteCaracteresPasanAOchoUnaSolaVez)
{
    const QString laser =
        QStringLiteral("Laser del deposito").leftJustified(35) + QStringLiteral("9HP LaserJet");
    filas({{kCabecera, cabecera("02")},
           {QStringLiteral("LPTS170"), laser},
           {QStringLiteral("LPTS171"), QStringLiteral("Courier New")},
           {QStringLiteral("LPTS1A0"),
            QStringLiteral("Fiscal").leftJustified(35) + QLatin1Char('5')}});
    RutinasDorsel::CorrijoImpresorasLogicas();
    const Filas esperadas = {{kCabecera, cabecera("03")},
                             {QStringLiteral("LPTS17 0"), laser},
                             {QStringLiteral("LPTS17 1"), QStringLiteral("Courier New")},
                             {QStringLiteral("LPTS1A 0"),
                              QStringLiteral("Fiscal").leftJustified(35) + QLatin1Char('5')}};
    EXPECT_EQ(impresoras(), esperadas);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    RutinasDorsel::CorrijoImpresorasLogicas();
    EXPECT_EQ(impresoras(), esperadas) << "a second opening changes nothing";
    EXPECT_TRUE(finales.isEmpty());
}

// The conversion needs a header that says 02 and no majority of eight-character keys. In the last
// case one old key stands against two new ones, so the family is left alone even though the header
// says 02.
TEST_P(ControlesApertura, SinCabeceraDeDosCaracteresOConMayoriaDeOchoNoSeToca)
{
    struct Caso
    {
        const char *que;
        Filas filas;
    };
    const Caso casos[] = {
        {"header already 03", {{kCabecera, cabecera("03")}, {"LPTS170", "Laser"}}},
        {"no header", {{"LPTS170", "Laser"}}},
        {"header of another length", {{kCabecera, cabecera("04")}, {"LPTS170", "Laser"}}},
        {"most keys already of 8",
         {{kCabecera, cabecera("02")},
          {"LPTS170", "Laser"},
          {"LPTS1AB0", "Matricial"},
          {"LPTS1AB1", "Draft"}}},
    };
    for (const Caso &c : casos) {
        // The cases share one table, so each starts by emptying it; rows left from the previous
        // case would change the count of old and new keys.
        ejecuto(ConexionGestion->DeleteFrom + QStringLiteral(" TABLAS"));
        filas(c.filas);
        const Filas antes = impresoras();
        RutinasDorsel::CorrijoImpresorasLogicas();
        EXPECT_EQ(impresoras(), antes) << c.que;
    }
}

// One old key against one new key is a tie, and a tie still converts.
TEST_P(ControlesApertura, LasClavesQueYaTienenOtraFormaQuedanComoEstan)
{
    // As many old keys as new ones: the conversion runs, and touches only the old ones.
    filas({{kCabecera, cabecera("02")},
           {QStringLiteral("LPTS170"), QStringLiteral("Laser")},
           {QStringLiteral("LPTS1AB0"), QStringLiteral("Matricial")}});
    RutinasDorsel::CorrijoImpresorasLogicas();
    EXPECT_EQ(impresoras(), (Filas{{kCabecera, cabecera("03")},
                                   {QStringLiteral("LPTS17 0"), QStringLiteral("Laser")},
                                   {QStringLiteral("LPTS1AB0"), QStringLiteral("Matricial")}}));
}

// Two old keys against one new key let the conversion start. "LPTS130" becomes "LPTS13 0" without
// trouble, and then the duplicate key stops "LPTS1A0". The first move has to be undone too,
// because a header still at 02 must describe the whole family.
TEST_P(ControlesApertura, UnaInsercionFallidaDeshaceTodaLaConversion)
{
    // "LPTS1A0" would become "LPTS1A 0", which already exists; "LPTS130" converts before it.
    filas({{kCabecera, cabecera("02")},
           {QStringLiteral("LPTS130"), QStringLiteral("Laser")},
           {QStringLiteral("LPTS1A 0"), QStringLiteral("Nueva")},
           {QStringLiteral("LPTS1A0"), QStringLiteral("Vieja")}});
    const Filas antes = impresoras();
    RutinasDorsel::CorrijoImpresorasLogicas();
    EXPECT_EQ(impresoras(), antes) << "the header keeps 02, so the next opening tries again";
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Corrige LPTS")));
    EXPECT_TRUE(finales.isEmpty()) << "a failed statement is not the end of the program";
}

// Runs the conversion once without failures to learn its statements, then repeats it from the same
// rows with a different write failing each time. The positions come from that first run, so both
// runs must start from identical rows.
TEST_P(ControlesApertura, CadaEscrituraQueFallaDejaLaFamiliaComoEstaba)
{
    const Filas viejas = {{kCabecera, cabecera("02")},
                          {QStringLiteral("LPTS170"), QStringLiteral("Laser")},
                          {QStringLiteral("LPTS171"), QStringLiteral("Courier New")},
                          {QStringLiteral("LPTS1A0"), QStringLiteral("Fiscal")}};
    // Which statements the conversion runs, when none fails.
    QStringList sentencias;
    {
        filas(viejas);
        // A 0 means that no statement fails, so the wrapper only records them.
        ConexionQueFalla ninguna(*ConexionGestion, 0);
        RutinasDorsel::CorrijoImpresorasLogicas();
        sentencias = ninguna.sentencias();
    }
    const auto escribe = [](const QString &s) {
        return !s.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
    };
    // The reads before the first write are skipped, since the test is about undoing writes. Seven
    // statements are left: two for each of the three rows and one for the header.
    const qsizetype primera =
        std::find_if(sentencias.begin(), sentencias.end(), escribe) - sentencias.begin();
    ASSERT_EQ(sentencias.size() - primera, 7) << "three rows moved, then the header";
    // Each write of the posting fails in turn: the loop stops there, the failure is shown,
    // and the family is left as it was, never half converted.
    for (qsizetype n = primera + 1; n <= sentencias.size(); ++n) {
        SCOPED_TRACE(sentencias[n - 1].toStdString());
        ejecuto(ConexionGestion->DeleteFrom + QStringLiteral(" TABLAS"));
        filas(viejas);
        // Forgets the messages of the previous pass, so that first() below belongs to this one.
        dialogos.olvido();
        {
            // The inner block ends the wrapper's life before the rows are read back, so that check
            // is not made through a connection set up to fail.
            ConexionQueFalla falla(*ConexionGestion, static_cast<int>(n));
            RutinasDorsel::CorrijoImpresorasLogicas();
            EXPECT_EQ(falla.sentencias().size(), n) << "nothing runs after the failed statement";
        }
        EXPECT_EQ(impresoras(), viejas);
        // A transaction left open would make the rows look right here and still hold up the work
        // that follows.
        EXPECT_FALSE(ConexionGestion->EnTransaccion());
        ASSERT_FALSE(dialogos.titulos().isEmpty());
        EXPECT_TRUE(dialogos.titulos().first().endsWith(QStringLiteral(" LPTS")));
    }
    EXPECT_TRUE(finales.isEmpty());
}

// Only keys starting with "SI001" count as general data, so a table holding just "SI00200000001"
// gets the same warning as an empty one.
TEST_P(ControlesApertura, SinFilasDeDatosGeneralesAvisaYSiempreBorraElCodigoDeImpuesto)
{
    struct Caso
    {
        const char *que;
        Filas filas;
        bool aviso;
    };
    const Caso casos[] = {
        {"empty table", {}, true},
        {"rows of other families only", {{"SI00200000001", "x"}}, true},
        {"general-data rows", {{"SI00101", "Empresa"}, {"SI00104", "21"}}, false},
    };
    for (const Caso &c : casos) {
        ejecuto(ConexionGestion->DeleteFrom + QStringLiteral(" TABLAS"));
        filas(c.filas);
        dialogos.olvido();
        // Set again for each case because the call clears it whether or not it warns; without a
        // value here the check below would pass on its own.
        DatosGenerales.CodImpuesto = QStringLiteral("21");
        ConstantesInicio::ControloParametrosMinimos();
        EXPECT_TRUE(DatosGenerales.CodImpuesto.isEmpty()) << c.que;
        if (!c.aviso) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty()) << c.que;
            continue;
        }
        ASSERT_EQ(dialogos.mostrados().size(), 1) << c.que;
        const Dialogos::Mensaje &m = dialogos.mostrados().first();
        EXPECT_EQ(m.texto,
                  QStringLiteral("La base de datos no tiene los parámetros mínimos requeridos "
                                 "para el funcionamiento del sistema. Verifique que la tabla "
                                 "'TABLAS' no este vacía."));
        EXPECT_EQ(m.titulo, QStringLiteral("Control de Parametros"));
        // The warning is only information: the call returns normally and, as the last check shows,
        // the program is not ended.
        EXPECT_EQ(m.icono, Dialogos::Icono::Informacion);
    }
    EXPECT_TRUE(finales.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(ControlesApertura);

} // namespace
