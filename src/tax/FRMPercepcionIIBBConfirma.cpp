#include "FRMPercepcionIIBBConfirma.h"

#include "Botonera.h"
#include "ConfirmacionPercepciones.h"
#include "DatosGenerales.h"
#include "GrillaArreglo.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"
#include "Ventanas.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString U(const char *texto)
{
    return QString::fromUtf8(texto);
}

QString mascara(qint16 decimales)
{
    return decimales > 0 ? QStringLiteral("#########,##0.") + QString(decimales, QLatin1Char('0'))
                         : QStringLiteral("#########,##0");
}

} // namespace

FRMPercepcionIIBBConfirma::FRMPercepcionIIBBConfirma(QWidget *padre)
    : QDialog(padre), m_grilla(new GrillaArreglo),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMPercepcionIIBBConfirma"));
    setWindowTitle(U("Percepciones de Ingresos Brutos"));
    m_grilla->setObjectName(QStringLiteral("Tabla"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));

    // Only the amounts are the user's to correct; the rest says where they come from.
    struct Columna
    {
        const char *titulo;
        int ancho;
        QString formato;
        bool editable;
    };
    const Columna columnas[] = {
        {"Jurisdicción", 1000, {}, false},
        {"Provincia", 2200, {}, false},
        {"Situación", 900, {}, false},
        {"Mínimo", 1300, mascara(DatosGenerales.DecimalImporte), false},
        {"Alícuota", 900, QStringLiteral("##0.00"), false},
        {"Importe", 1500, mascara(DatosGenerales.DecimalImporte), true},
        {"Importe M.E.", 1500, mascara(2), true},
        {"Coeficiente", 1100, QStringLiteral("##0.00"), false},
    };
    for (const Columna &c : columnas) {
        ColumnaGrilla columna;
        columna.Caption = U(c.titulo);
        columna.Width = c.ancho;
        columna.NumberFormat = c.formato;
        columna.Alignment = c.formato.isEmpty() ? Qt::AlignLeft : Qt::AlignRight;
        columna.Locked = !c.editable;
        m_grilla->AgregoColumna(columna);
    }
    // The grid's own copy, with every column it shows even when the lines handed hold fewer.
    const ArregloLineas &entregadas = ConfirmacionPercepciones::Lineas();
    m_lineas.Redimensiono(entregadas.Filas(),
                          std::max(entregadas.Columnas(), int(std::size(columnas))));
    for (int f = 0; f < entregadas.Filas(); ++f)
        for (int c = 0; c < entregadas.Columnas(); ++c)
            m_lineas(f, c) = entregadas(f, c);
    m_grilla->Enlazo(&m_lineas);

    auto *botones = FilaALaDerecha({CMDAceptar, CMDCancelar});
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_grilla, 1);
    todo->addLayout(botones);
    connect(CMDAceptar, &QPushButton::clicked, this, [this] { Acepto(); });
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 300);
    Encontrado = false;
    RutinasGenerales::InicializoFormulario(this);
}

FRMPercepcionIIBBConfirma::~FRMPercepcionIIBBConfirma() = default;

void FRMPercepcionIIBBConfirma::Acepto()
{
    Encontrado =
        ConfirmacionPercepciones::CopioImportes(m_lineas, ConfirmacionPercepciones::Lineas());
    accept();
}

bool FRMPercepcionIIBBConfirma::CargoPercepciones(ArregloLineas &lineas, QWidget *padre)
{
    ConfirmacionPercepciones::Lineas() = lineas;
    Encontrado = false;
    Ventanas::AbroDialogo(padre, QStringLiteral("FRMPercepcionIIBBConfirma"));
    const bool confirmadas = Encontrado && ConfirmacionPercepciones::CopioImportes(
                                               ConfirmacionPercepciones::Lineas(), lineas);
    ConfirmacionPercepciones::Lineas() = ArregloLineas();
    Encontrado = confirmadas;
    return confirmadas;
}
