#pragma once

#include "BaseDePrueba.h"
#include "BrowseGrid.h"
#include "CodePage.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "ImpresionWindows.h"
#include "ImpresorasEstacion.h"
#include "ModeloGrilla.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "clsConexion.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

#include <functional>

// A company with the funds tables at a workstation of its own (its printers for the listings),
// and the rows the funds windows' tests give it.
class PruebaFondos : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.ImpProv = QStringLiteral("N");
        DatosGenerales.PeriodoFondos.IngresoDesde = QDate(2026, 1, 1);
        DatosGenerales.PeriodoFondos.IngresoHasta = QDate(2026, 12, 31);
    }

    void inserto(const QString &sentencia, const QVariantList &valores)
    {
        ASSERT_TRUE(ConexionGestion->Execute(sentencia, valores)) << sentencia.toStdString();
    }
    void cuenta(const QString &numero, const QString &tipo, const QString &nombre = {},
                const QString &equivalencia = {})
    {
        inserto(QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CODMONEDA,"
                               "EQUIVALENC) VALUES (?,?,?,'L',?)"),
                {numero, tipo, nombre.isEmpty() ? QStringLiteral("Cuenta ") + numero : nombre,
                 equivalencia.isEmpty() ? QVariant() : QVariant(equivalencia)});
    }
    // A line of a movement: its key, account, side and signed local amount.
    void renglon(const QDate &fecha, const QString &codigo, const QString &numero,
                 const QString &rng, const QString &cuenta, double importe, double extranjero = 0)
    {
        inserto(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,"
                               "DH,IMPLOCAL,IMPSLOCAL,IMPEXTR,IMPSEXTR) VALUES "
                               "(?,?,'0001',?,'X',?,?,?,?,?,?,?)"),
                {fecha, codigo, numero, rng, cuenta,
                 importe < 0 ? QStringLiteral("H") : QStringLiteral("D"), qAbs(importe), importe,
                 qAbs(extranjero), extranjero});
    }
    void cabeza(const QDate &fecha, const QString &codigo, const QString &numero,
                const QString &texto = QStringLiteral("Movimiento"))
    {
        inserto(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA,TEXTO,ORIGMOV)"
                               " VALUES (?,?,'0001',?,'X',?,'MF')"),
                {fecha, codigo, numero, texto});
    }
    // The first column of the query's first row, and a count; a query that fails fails the
    // test.
    QVariant campo(const QString &sentencia, const QVariantList &valores = {})
    {
        return ValorDe(*ConexionGestion, sentencia, valores);
    }
    int filas(const QString &sentencia, const QVariantList &valores = {})
    {
        return CuentaDe(*ConexionGestion, sentencia, valores);
    }

    // A column of every row a grid shows, trimmed: the value numbers by default.
    static QStringList numeros(const BrowseGrid &g, const char *campo = "NROVALOR")
    {
        QStringList n;
        const ModeloGrilla *m = g.Modelo();
        for (int f = 0; m != nullptr && f < m->Cantidad(); ++f)
            n << m->Valor(f, QString::fromLatin1(campo)).toString().trimmed();
        return n;
    }

    // A direct printer "03" of 72 lines whose port is a file of the test's folder: it receives
    // the text as printed.
    void impresoraEnArchivo()
    {
        defino(QStringLiteral("03"), 0,
               {{1, QStringLiteral("Matricial")},
                {34, QStringLiteral("72")},
                {36, QStringLiteral("1")}});
        defino(QStringLiteral("03"), 1, {});
        m_puerto = m_dir.filePath(QStringLiteral("puerto.txt"));
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("03"), QStringLiteral("Matricial"),
                                                 {});
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("03"), QStringLiteral("Port"),
                                                 m_puerto);
    }
    // What that printer received for one attempt of `imprimo` on a listing opened on it.
    QStringList impresoEnArchivo(const std::function<bool(RegistroListado &)> &imprimo)
    {
        QFile::remove(m_puerto);
        RegistroListado r;
        r.Destino = QStringLiteral("I");
        r.Impresora = QStringLiteral("03");
        RutinasImpresion::AbroListado(r);
        EXPECT_FALSE(r.Cancelado);
        EXPECT_EQ(r.TipoImpresora, QStringLiteral("D"));
        EXPECT_TRUE(imprimo(r));
        RutinasImpresion::PreparoImpresoraWindows(r, false);
        return recibido();
    }
    // What that printer received, line by line.
    QStringList recibido() const
    {
        QFile f(m_puerto);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return CodePage::lineasDesdeWindows(f.readAll());
    }

    // Runs `accion` on the modal window of that class once it shows.
    template <class Ventana> static void alAbrirse(std::function<void(Ventana &)> accion)
    {
        QTimer::singleShot(0, [accion] {
            auto *v = qobject_cast<Ventana *>(QApplication::activeModalWidget());
            ASSERT_NE(v, nullptr);
            accion(*v);
        });
    }

    QString m_puerto;
};
