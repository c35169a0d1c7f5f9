#pragma once

// The company, the order and the outputs on which the withholding certificates are printed in
// the tests: a text file read back line by line, and the PDF printer that mails its files.

#include "../common/DatosGeneralesDePrueba.h"
#include "CertificadosRetencion.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "EstadoOrdenPago.h"
#include "ImpresorasEstacion.h"
#include "NumeracionOrdenPago.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TextoDePdf.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace CertificadosDePrueba {

// The lines of a text file as the listing wrote them: CR LF ends, the last one included.
inline QStringList lineasDeArchivo(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
    QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

// Whether every non-blank line is found in the PDF's text, in order, runs of blanks taken as one.
inline void EncuentroEnOrden(const QString &pdf, const QStringList &lineas)
{
    QString texto = TextoDePdf(pdf);
    texto.replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
    qsizetype desde = 0;
    for (const QString &linea : lineas) {
        const QString buscada = linea.simplified();
        if (buscada.isEmpty())
            continue;
        const qsizetype en = texto.indexOf(buscada, desde);
        EXPECT_GE(en, 0) << buscada.toStdString();
        if (en >= 0)
            desde = en + buscada.size();
    }
}

// A company in Argentina and a definitive order 0001-00000077 of 15/03/2024 that withheld
// 2.400,00 of income tax from supplier 0000042.
class CertificadosPrueba : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        LimpioDatosGenerales();
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        DatosGenerales.Direccion = QStringLiteral("Av. Mitre 123");
        DatosGenerales.Cp = QStringLiteral("1870");
        DatosGenerales.Localidad = QStringLiteral("Avellaneda");
        DatosGenerales.Provincia = QStringLiteral("Buenos Aires");
        DatosGenerales.Telefonos = QStringLiteral("4222-1111");
        DatosGenerales.Cuit = QStringLiteral("30-12345678-9");
        DatosGenerales.Firmante = QStringLiteral("Juan Perez");
        DatosGenerales.Cargo = QStringLiteral("Presidente");
        DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.OpCarta = 36;
        m_estado.ModoProceso = QStringLiteral("7");
        m_estado.Proveedor = QStringLiteral("0000042");
        m_estado.EmailsAviso = QStringLiteral("pagos@proveedor.com.ar");
        m_estado.NombreProvincia = QStringLiteral("Buenos Aires");
        m_estado.CondicionImpositiva = QStringLiteral("01");
        m_estado.NombreRegimen = QStringLiteral("Honorarios");
        m_estado.CodigoRegimen = QStringLiteral("116");
        m_estado.MinimoNoImponible = 10000;
        m_estado.NumeracionSecundaria = 1;
        m_estado.Retenciones.BaseGanancias = 50000;
        m_estado.Retenciones.SujetoGanancias = 40000;
        m_estado.Retenciones.ImpuestoGanancias = 2400;
        m_estado.Retenciones.RetencionGanancias = 2400;
        // Branch 0001's income-tax certificates number on their own row.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI091CG0001',' ')"));
    }
    void TearDown() override
    {
        LimpioDatosGenerales();
        EstacionDePrueba::TearDown();
    }
    CertificadosRetencion::Orden orden() const
    {
        return {m_estado,
                QDate(2024, 3, 15),
                QStringLiteral("0001"),
                QStringLiteral("00000077"),
                QStringLiteral("116"),
                QStringLiteral("ME"),
                QStringLiteral("Proveedor Uno SA"),
                QStringLiteral("Calle 1 100"),
                QStringLiteral("Quilmes"),
                QStringLiteral("1878"),
                QStringLiteral("30-99999999-1"),
                QString(),
                QStringLiteral("Pago de honorarios")};
    }
    NumeracionOrdenPago::Copias copias(int ganancias, int iva = 0, int suss = 0) const
    {
        NumeracionOrdenPago::Copias c{};
        c[0] = ganancias;
        c[1] = iva;
        c[2] = suss;
        return c;
    }
    RegistroListado archivo() const
    {
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = m_dir.filePath(QStringLiteral("certificado.txt"));
        return r;
    }
    QStringList impreso() const
    {
        return lineasDeArchivo(m_dir.filePath(QStringLiteral("certificado.txt")));
    }
    int preguntas() const
    {
        int n = 0;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            n += m.texto == QStringLiteral("Impresión Correcta ?");
        return n;
    }
    EstadoOrdenPago m_estado;
};

// The PDF printer that writes its files into a folder and mails them.
class CertificadosPdfPrueba : public CertificadosPrueba
{
protected:
    void SetUp() override
    {
        CertificadosPrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_carpeta = definoPdfAutomatico(QStringLiteral("Certificados"));
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("EnviarMail"),
                                                 QStringLiteral("S"));
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("Asunto"),
                                                 QStringLiteral("#DC#"));
    }
    RegistroListado pdf() const
    {
        RegistroListado r;
        r.Destino = QStringLiteral("I");
        r.Impresora = QStringLiteral("02");
        return r;
    }
    QString m_carpeta;
};

} // namespace CertificadosDePrueba
