#pragma once

#include <QDialog>

#include <memory>

class QTabWidget;

namespace Campos {
class Tabla;
}

// "Comentario Facturación": the nine header and nine footer comment lines of an export voucher
// of installation "TOLN", handed in and taken back in the parameter texts 0 to 8 and 9 to 17; for
// installation "BEFU" only the nine footer lines, in the texts 0 to 8.
// "&Aceptar" writes the boxes back and closes; closing the window otherwise leaves the texts as
// they were. Moving the focus from one group of lines to the other brings its tab forward.
class MODComentarioTessolin final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kLineasPorPestania = 9;
    static constexpr int kLineas = 2 * kLineasPorPestania;

    enum class Grupos { EncabezamientoYPie, Pie };

    explicit MODComentarioTessolin(QWidget *padre = nullptr,
                                   Grupos grupos = Grupos::EncabezamientoYPie);
    ~MODComentarioTessolin() override;

    void Acepto();

private:
    int m_lineas;
    std::unique_ptr<Campos::Tabla> m_campos;
    QTabWidget *SSTab1;
};
