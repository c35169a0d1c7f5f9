#pragma once

#include "RegistroItemRecepcion.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QDialog>

#include <memory>

class ComboMultiColumna;
class QCloseEvent;
class QShowEvent;

// What the item dialogs of both receptions (the goods reception's and the import order's) do
// alike over the line's record: the automatic acceptance, used up at the first showing whatever
// its outcome; the close box, which leaves the answer as the dialog left it; Escape and
// "&Cancelar", which answer "Cancelar"; and their fields table's controls by name.
class DialogoItemRecepcion : public QDialog, public VentanaConEnter
{
    Q_OBJECT
public:
    ~DialogoItemRecepcion() override;

    QWidget *Control(const QString &nombre) const;
    // "&Aceptar": each dialog's checks, and the line back to the record when they all pass.
    virtual void Aceptar() = 0;

public Q_SLOTS:
    void reject() override;

protected:
    DialogoItemRecepcion(RegistroItemRecepcion &registro, QWidget *padre);

    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

    // The fields both dialogs hold, once the fields table is built: the decimals of packages,
    // quantity and price (in the line's currency), and the reception deposits the user may use,
    // whose combo is answered.
    ComboMultiColumna *preparoComunes();
    // Those fields as the window hands the line: article, description, the deposit (locked
    // unless the line lets it change), packages, quantity and price.
    void muestroComunes(ComboMultiColumna &deposito);

    template <class T> T *control(const char *nombre) const
    {
        return m_campos->Control<T>(QString::fromLatin1(nombre));
    }

    RegistroItemRecepcion &m_registro;
    std::unique_ptr<Campos::Tabla> m_campos;
};
