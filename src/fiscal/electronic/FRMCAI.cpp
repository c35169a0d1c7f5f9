#include "FRMCAI.h"

#include "Botonera.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
const QDate kDiaCero(1899, 12, 30);
} // namespace

double FRMCAI::Serial(const QDate &fecha)
{
    return fecha.isValid() ? static_cast<double>(kDiaCero.daysTo(fecha)) : 0;
}

QDate FRMCAI::DeSerial(double serial)
{
    return serial > 0 ? kDiaCero.addDays(static_cast<qint64>(serial)) : QDate();
}

FRMCAI::FRMCAI(QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FRMCAI"));
    using RutinasGenerales::ParametrosEntero;
    using RutinasGenerales::ParametrosNumero;
    using RutinasGenerales::ParametrosTexto;
    m_lado = ParametrosTexto[1].trimmed();
    const QString numero = ParametrosTexto[5].trimmed();
    const double propuesta = ParametrosNumero[1];
    m_emision = DeSerial(ParametrosEntero[1]);
    for (int i = 1; i <= 5; ++i)
        ParametrosTexto[i].clear();
    ParametrosNumero[1] = 0;

    QString titulo = QStringLiteral("Número y Vencimiento C.A.I./C.A.E.");
    const QString pais = RutinasGenerales::PaisNormalizado(DatosGenerales.PAIS);
    int largo = 0;
    if (pais == QLatin1String("P")) {
        titulo = QStringLiteral("Número y Vencimiento del Timbrado");
        largo = 9;
    } else if (pais == QLatin1String("B")) {
        titulo = QStringLiteral("Número y Vencimiento Autorización");
        largo = 15;
    }
    setWindowTitle(titulo);
    using Campos::Tipo;
    m_campos =
        std::make_unique<Campos::Tabla>(this, std::vector<Campos::Campo>{
                                                  {.nombre = QStringLiteral("TXTCAI"),
                                                   .etiqueta = QStringLiteral("&Número"),
                                                   .largo = largo},
                                                  {.nombre = QStringLiteral("TXTVencimiento"),
                                                   .etiqueta = QStringLiteral("&Vencimiento"),
                                                   .tipo = Tipo::Fecha},
                                              });
    m_aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    auto *botones = FilaALaDerecha({m_aceptar});
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addLayout(botones);

    auto *campoNumero = m_campos->Control<EditTexto>(QStringLiteral("TXTCAI"));
    if (pais == QLatin1String("B"))
        campoNumero->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9-]*")), campoNumero));
    m_campos->setValor(QStringLiteral("TXTCAI"), numero);
    if (propuesta > 0)
        m_campos->setValor(QStringLiteral("TXTVencimiento"), DeSerial(propuesta));
    // An issued voucher keeps the expiry its window proposed.
    m_campos->Control(QStringLiteral("TXTVencimiento"))->setEnabled(m_lado != QLatin1String("C"));
    RutinasGenerales::InicializoFormulario(this);
    RutinasGenerales::PreparoFechasYNumeros(*this, *m_campos, nullptr);
    connect(m_aceptar, &QPushButton::clicked, this, [this] { acepto(); });
}

FRMCAI::~FRMCAI() = default;

void FRMCAI::acepto()
{
    const QString numero = m_campos->Valor(QStringLiteral("TXTCAI")).toString();
    const QDate vence = m_campos->Valor(QStringLiteral("TXTVencimiento")).toDate();
    if (m_lado == QLatin1String("C") && numero.trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("No se ha ingresado el Número."),
                         Dialogos::Icono::Informacion, windowTitle());
        m_campos->Control(QStringLiteral("TXTCAI"))->setFocus();
        return;
    }
    // An empty expiry is earlier than any issue date.
    if (m_lado == QLatin1String("P") && (!vence.isValid() || m_emision > vence)) {
        Dialogos::MsgBox(
            QStringLiteral("La fecha de vencimiento es menor que la fecha de emisión del "
                           "comprobante."),
            Dialogos::Icono::Informacion, windowTitle());
        m_campos->Control(QStringLiteral("TXTVencimiento"))->setFocus();
        return;
    }
    RutinasGenerales::ParametrosTexto[5] = numero;
    RutinasGenerales::ParametrosNumero[1] = Serial(vence);
    accept();
}
