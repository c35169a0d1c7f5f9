#pragma once

#include "DialogosDePrueba.h"
#include "NumerosYParametros.h"
#include "VentanaCorrida.h"
#include "Ventanas.h"

#include <QDialog>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// What the tests of the file windows ask alike: the summary of generated files as the window
// hands it over, and a run cancelled from the window while it goes.
namespace CorridaDeArchivos {

// While it lives, the summary window reads what the run left in the shared slots, one
// "name|description|records" a file, and closes itself.
class Resumen final
{
public:
    Resumen()
    {
        Ventanas::Registro(
            QStringLiteral("FRMSoporteMagneticoResumen"), [this](QWidget *padre) -> QWidget * {
                for (int k = 1; !RutinasGenerales::ParametrosTexto[k].isEmpty(); ++k)
                    entradas << RutinasGenerales::ParametrosTexto[k] + u'|' +
                                    RutinasGenerales::ParametrosTexto[k + 50] + u'|' +
                                    QString::number(RutinasGenerales::ParametrosEntero[k]);
                auto *d = new QDialog(padre);
                QTimer::singleShot(0, d, &QDialog::accept);
                return d;
            });
    }
    ~Resumen() { Ventanas::Retiro(QStringLiteral("FRMSoporteMagneticoResumen")); }
    Resumen(const Resumen &) = delete;
    Resumen &operator=(const Resumen &) = delete;

    QStringList entradas;
};

// "&Aceptar" pressed, and "&Cancelar" as soon as the run goes, its question answered Yes; waits
// until the run has stopped. The question asked is the one expected.
inline void CanceloEnCurso(VentanaCorrida &v, DialogosDePrueba &dialogos)
{
    auto *aceptar = v.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
    auto *cancelar = v.findChild<QPushButton *>(QStringLiteral("CMDCancelar"));
    ASSERT_TRUE(aceptar && cancelar);
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, &v, [&v, &vigia, cancelar] {
        if (v.EnProceso()) {
            vigia.stop();
            cancelar->click();
        }
    });
    vigia.start(0);
    QTimer::singleShot(0, aceptar, &QPushButton::click);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogos.textos().isEmpty() && !v.EnProceso(); }));
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Está seguro que desea cancelar el Proceso ?")});
    EXPECT_TRUE(aceptar->isEnabled()) << "a stopped run gives the window back";
}

} // namespace CorridaDeArchivos
