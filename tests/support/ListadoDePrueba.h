#pragma once

#include "CancelacionDePrueba.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "FRMSalida.h"
#include "LibroDeCalculo.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "VentanasDePrueba.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

// What a listing test asks of the listing engine: a listing printed into a text file or a
// workbook and read back, its lines counted by a pattern, and the output options answered.
namespace ListadoDePrueba {

using Imprimo = std::function<bool(RegistroListado &)>;

// The listing that `imprimo` prints into the text file `ruta` (of `lineas` lines a page, up to
// page `hastaHoja`, when given), read back; nothing when it left no file. `impreso` is what
// `imprimo` answered.
inline std::optional<QByteArray> EnTexto(const QString &ruta, const Imprimo &imprimo, bool &impreso,
                                         int lineas = 0, int hastaHoja = 0)
{
    QFile::remove(ruta);
    RegistroListado r;
    r.Destino = QStringLiteral("A");
    r.Ruta = ruta;
    r.Fecha = QStringLiteral("17/12/2026");
    RutinasImpresion::AbroListado(r);
    if (lineas > 0)
        r.Lineas = qint16(lineas);
    r.HastaHoja = hastaHoja;
    impreso = imprimo(r);
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// The listing that `imprimo` prints into the workbook `ruta` (of `lineas` lines a page), its
// first sheet read back; `dialogos` answers the file the output asks for.
inline LibroDeCalculo::Celdas EnLibro(const QString &ruta, DialogosDePrueba &dialogos,
                                      const Imprimo &imprimo, int lineas)
{
    VersionExcel = 5;
    dialogos.respondoArchivo(ruta);
    RegistroListado r;
    r.Destino = QStringLiteral("E");
    r.Fecha = QStringLiteral("17/12/2026");
    RutinasImpresion::AbroListado(r);
    EXPECT_FALSE(r.Cancelado);
    if (lineas > 0)
        r.Lineas = qint16(lineas);
    EXPECT_TRUE(imprimo(r));
    VersionExcel = 0;
    LibroDeCalculo libro;
    LibroDeCalculo::Celdas celdas;
    EXPECT_TRUE(libro.abro(ruta)) << libro.error().toStdString();
    EXPECT_TRUE(libro.leoHoja(libro.hojas().value(0), celdas));
    return celdas;
}

// A line of the listing's text without the blanks it ends in, as the text file keeps it.
inline QString SinCola(const QString &linea)
{
    qsizetype n = linea.size();
    while (n > 0 && linea.at(n - 1) == QLatin1Char(' '))
        --n;
    return linea.left(n);
}
// A rule across a page of 132 columns.
inline const QString kRaya(131, QLatin1Char('-'));

// How many lines of `texto` match `patron`.
inline int Cuento(const QString &texto, const QString &patron)
{
    return int(texto.count(QRegularExpression(patron, QRegularExpression::MultilineOption)));
}

// The output options, as soon as they show, answered with the entry of code `dato` ("AA" the
// text file, "I01" printer 01, ...) and, for a file, the file `archivo`; or cancelled.
inline void RespondoSalidaEn(const std::optional<QString> &dato, const QString &archivo = {})
{
    alMostrarse<FRMSalida>([dato, archivo](FRMSalida *s) {
        if (!dato) {
            s->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
            return;
        }
        auto *combo = s->findChild<QComboBox *>(QStringLiteral("COMImpresoras"));
        combo->setCurrentIndex(combo->findData(*dato));
        if (!archivo.isEmpty())
            s->findChild<QLineEdit *>(QStringLiteral("TXTArchivo"))->setText(archivo);
        s->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
}

// The output options, as soon as they show, answered with the text file `archivo`, or
// cancelled.
inline void RespondoSalida(const std::optional<QString> &archivo)
{
    if (archivo)
        RespondoSalidaEn(QStringLiteral("AA"), *archivo);
    else
        RespondoSalidaEn(std::nullopt);
}

// The window's listing into the text file `archivo`, "&Cancelar" (or Escape) pressed as soon as
// it has begun and its question answered `respuesta`: the question is the listing's, asked once
// under the window's caption with No preselected, and the window stays open and ready for another
// run. The text kept comes back; nothing when none was.
inline std::optional<QByteArray>
CanceloAlEmpezar(QWidget &ventana, const std::function<void()> &acepto, DialogosDePrueba &dialogos,
                 const QString &archivo, Dialogos::Respuesta respuesta,
                 CancelacionAlEmpezar::Tecla tecla = CancelacionAlEmpezar::Tecla::Cancelar)
{
    dialogos.olvido();
    const QString ruta = archivo + QStringLiteral(".txt");
    QFile::remove(ruta);
    auto *aceptar = ventana.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
    RespondoSalida(archivo);
    {
        const CancelacionAlEmpezar usuario(
            *aceptar, *ventana.findChild<QPushButton *>(QStringLiteral("CMDCancelar")), tecla);
        dialogos.respondo(respuesta);
        acepto();
    }
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    if (!dialogos.mostrados().isEmpty()) {
        const auto &pregunta = dialogos.mostrados()[0];
        EXPECT_EQ(pregunta.texto, QStringLiteral("Está seguro que desea cancelar el listado ?"));
        EXPECT_EQ(pregunta.titulo, ventana.windowTitle());
        EXPECT_EQ(pregunta.porDefecto, Dialogos::Respuesta::No);
    }
    EXPECT_TRUE(aceptar->isEnabled());
    EXPECT_TRUE(ventana.isVisible()) << "a cancel asked during the run leaves the window open";
    QFile hecho(ruta);
    if (!hecho.open(QIODevice::ReadOnly))
        return std::nullopt;
    return hecho.readAll();
}

} // namespace ListadoDePrueba
