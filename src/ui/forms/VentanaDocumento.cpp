#include "VentanaDocumento.h"

#include "DatosGenerales.h"
#include "RutinasGeneralesNumeros.h"

#include <QGridLayout>
#include <QLabel>

namespace VentanaDocumento {

Campos::Campo Campo(const char *nombre, const char *etiqueta, Campos::Tipo tipo, const char *marco,
                    bool alLado)
{
    return Campos::Campo{.nombre = QString::fromLatin1(nombre),
                         .etiqueta = QString::fromUtf8(etiqueta),
                         .tipo = tipo,
                         .alLado = alLado,
                         .marco = QString::fromUtf8(marco)};
}

Campos::Campo Numero(const char *nombre, const char *etiqueta, const char *mascara, bool alLado)
{
    Campos::Campo c = Campo(nombre, etiqueta, Campos::Tipo::Numero, "", alLado);
    c.mascara = QString::fromLatin1(mascara);
    return c;
}

Campos::Campo Texto(const char *nombre, const char *etiqueta, int largo, bool alLado)
{
    Campos::Campo c = Campo(nombre, etiqueta, Campos::Tipo::Texto, "", alLado);
    c.largo = largo;
    return c;
}

Totales::Totales(QWidget &pestania, const std::array<const char *, kEtiquetas> &titulos)
{
    auto *rejilla = new QGridLayout(&pestania);
    for (int i = 0; i < kEtiquetas; ++i) {
        QLabel *&titulo = m_titulos[std::size_t(i)];
        QLabel *&valor = m_valores[std::size_t(i)];
        titulo = new QLabel(QString::fromUtf8(titulos[std::size_t(i)]));
        valor = new QLabel;
        valor->setObjectName(QStringLiteral("LBLTotales_") + QString::number(i));
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setMinimumWidth(160);
        rejilla->addWidget(titulo, i, 0);
        rejilla->addWidget(valor, i, 1);
    }
    rejilla->setColumnStretch(2, 1);
    rejilla->setRowStretch(kEtiquetas, 1);
}

void Totales::Oculto(int i) const
{
    m_titulos[std::size_t(i)]->hide();
    m_valores[std::size_t(i)]->hide();
}

void Totales::Muestro(const std::array<double, kEtiquetas> &e, bool extranjera, bool sinItems) const
{
    const QString dos = QStringLiteral("##########,##0.00");
    const QString formato = extranjera ? dos : DatosGenerales.FormatoImportes;
    for (int i = 0; i < kEtiquetas; ++i)
        m_valores[std::size_t(i)]->setText(
            sinItems && e[std::size_t(i)] == 0
                ? QString()
                : RutinasGenerales::FormateoPatron(e[std::size_t(i)],
                                                   i == 10 && !extranjera ? dos : formato));
    const QString local = DatosGenerales.MonedaLocal.trimmed();
    const QString ext = DatosGenerales.MonedaExt.trimmed();
    m_titulos[9]->setText(QStringLiteral("TOTAL ") + (extranjera ? ext : local));
    m_titulos[10]->setText(QStringLiteral("TOTAL ") + (extranjera ? local : ext));
}

} // namespace VentanaDocumento
